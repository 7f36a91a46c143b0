// Linked into every test: the program's texts come out as the programs show them in
// English, plural forms included ("1 file"), whenever a test makes an application.

#include "Translations.h"

#include <QCoreApplication>

namespace
{

void InstallEnglishTexts()
{
    InstallTranslations(*QCoreApplication::instance(), QString());
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallEnglishTexts)
