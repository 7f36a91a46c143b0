# Run at install time (and so by `cpack`, which installs before it packs): writes the
# manual page of each program from its own --help with help2man, compressed, into
# share/man/man1 of the installed tree. A plain build needs no help2man.
# Set before: QORVEX_MAN_PROGRAMS (paths of the built programs), QORVEX_MAN_INCLUDES
# (the folder of NAME.h2m), QORVEX_MAN_VERSION, QORVEX_MAN_DIR (the build folder to
# write them in), QORVEX_MAN_DESTINATION (share/man/man1 below the prefix).
find_program(HELP2MAN help2man)
find_program(GZIP gzip)
if(NOT HELP2MAN OR NOT GZIP)
    message(FATAL_ERROR "help2man and gzip make the manual pages: apt-get install help2man gzip")
endif()
set(pages)
foreach(program IN LISTS QORVEX_MAN_PROGRAMS)
    get_filename_component(name ${program} NAME)
    set(page ${QORVEX_MAN_DIR}/${name}.1)
    execute_process(
        COMMAND ${HELP2MAN} --no-info --section=1 --version-string=${QORVEX_MAN_VERSION}
            --include=${QORVEX_MAN_INCLUDES}/${name}.h2m --output=${page} ${program}
        COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${GZIP} -9nf ${page} COMMAND_ERROR_IS_FATAL ANY)
    list(APPEND pages ${page}.gz)
endforeach()
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${QORVEX_MAN_DESTINATION}" TYPE FILE FILES ${pages})
