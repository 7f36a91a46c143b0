#pragma once

#include <QCoreApplication>
#include <QTranslator>

// The program's German translation, installed above the others for as long as this
// lives: machine formats must come out the same under it.
class TGermanTexts
{
public:
    TGermanTexts()
    {
        Installed = Translator.load(QStringLiteral("qorvex_de"), QStringLiteral(":/i18n"))
                    && QCoreApplication::installTranslator(&Translator);
    }
    ~TGermanTexts() { QCoreApplication::removeTranslator(&Translator); }
    TGermanTexts(const TGermanTexts&) = delete;
    TGermanTexts& operator=(const TGermanTexts&) = delete;

    bool IsInstalled() const { return Installed; }

private:
    QTranslator Translator;
    bool Installed = false;
};
