#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <unicode/locid.h>

#include "Platform/IcuText.h"
#include "Support/AppLanguage.h"
#include "harness/TempConfig.h"

// The program's start-up in a chosen interface language, with the built catalogues, for one
// test: translators, default locale and ICU's default locale are put back afterwards.
class InterfaceLanguage
{
public:
    explicit InterfaceLanguage(AppLanguage language)
    {
        AppLanguages::apply(language);
        AppLanguages::installTranslators(*QCoreApplication::instance());
    }
    ~InterfaceLanguage()
    {
        for (QTranslator *translator : QCoreApplication::instance()->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly)) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        QLocale::setDefault(QLocale::system());
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(IcuText::icuLocale(QLocale::system()), status);
    }
    InterfaceLanguage(const InterfaceLanguage &) = delete;
    InterfaceLanguage &operator=(const InterfaceLanguage &) = delete;

private:
    TempConfig m_config;
};
