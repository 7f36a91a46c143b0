# Run at install time (and so by `cpack`, which installs before it packs): writes the
# manual page of each program from its own --help with help2man, compressed, into
# share/man/man1 of the installed tree. A plain build needs no help2man.
# Set before: QORVEX_MAN_PROGRAMS (paths of the built programs), QORVEX_MAN_INCLUDES
# (the folder of NAME.h2m and readme-section.sh), QORVEX_MAN_README (README.md, whose
# parts some pages carry), QORVEX_MAN_VERSION, QORVEX_MAN_DIR (the build folder to
# write them in), QORVEX_MAN_DESTINATION (share/man/man1 below the prefix).
find_program(HELP2MAN help2man)
find_program(GZIP gzip)
if(NOT HELP2MAN OR NOT GZIP)
    message(FATAL_ERROR "help2man and gzip make the manual pages: apt-get install help2man gzip")
endif()
# The parts of README each page carries: what goes to which stream, and the JSON forms.
set(readme_qorvex-info
    "STANDARD OUTPUT AND ERROR" "Prints the information of Matroska" "Each file that is not read is named"
    "JSON KEYS" "### The JSON keys")
set(readme_qorvex-extract
    "STANDARD OUTPUT AND ERROR" "**What it prints.**"
    "REPORT FORMAT" "### The JSON report")
set(pages)
foreach(program IN LISTS QORVEX_MAN_PROGRAMS)
    get_filename_component(name ${program} NAME)
    set(page ${QORVEX_MAN_DIR}/${name}.1)
    set(includes --include=${QORVEX_MAN_INCLUDES}/${name}.h2m)
    # Each section's name comes first, in capitals, then the parts it is made of.
    set(parts ${readme_${name}})
    set(index 0)
    while(parts)
        list(POP_FRONT parts section)
        set(section_parts)
        while(parts)
            list(GET parts 0 next)
            if(next MATCHES "^[A-Z ]+$")
                break()
            endif()
            list(POP_FRONT parts part)
            list(APPEND section_parts "${part}")
        endwhile()
        set(include ${QORVEX_MAN_DIR}/${name}-readme-${index}.h2m)
        execute_process(
            COMMAND bash ${QORVEX_MAN_INCLUDES}/readme-section.sh ${QORVEX_MAN_README} ${section} ${section_parts}
            OUTPUT_FILE ${include} COMMAND_ERROR_IS_FATAL ANY)
        list(APPEND includes --include=${include})
        math(EXPR index "${index} + 1")
    endwhile()
    # The programs speak the terminal's language: the pages are made from the English help.
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C LANGUAGE= ${HELP2MAN} --no-info --section=1 --version-string=${QORVEX_MAN_VERSION}
            ${includes} --output=${page} ${program}
        COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${GZIP} -9nf ${page} COMMAND_ERROR_IS_FATAL ANY)
    list(APPEND pages ${page}.gz)
endforeach()
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${QORVEX_MAN_DESTINATION}" TYPE FILE FILES ${pages})
