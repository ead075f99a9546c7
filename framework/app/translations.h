#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

class QCoreApplication;

// The interface language and its three installed translation layers: Qt's
// own texts, the framework's and the program's, the program's winning.
struct TranslationState
{
    // The system's locale when the state was made: its preferred languages.
    QLocale locale;
    QTranslator frameworkTranslator;
    QTranslator applicationTranslator;
    QTranslator qtTranslator;
    QCoreApplication *application = nullptr;
    // As chosen ("pt-BR") until translators are loaded, then "pt_BR".
    QString currentLanguage;
};

// The process-wide state, made on first use and never destroyed.
TranslationState &translationState();

// Chooses the language (command line, settings, system) and installs the
// translators of it.
void loadTranslations(TranslationState &state, QCoreApplication *application);
// Installs the translators of another language; empty means the system's.
void switchTranslations(TranslationState &state, const QString &language);
QString currentLanguage(const TranslationState &state);
// The file with "." and the current language before its suffix when that
// file exists ("a.html" becomes "a.de.html"), else the path itself.
QString findTranslationFile(const TranslationState &state, const QString &path);
// The languages the program has texts for, in the order they are offered.
QStringList availableLanguages();
// The best available language for the system's preferred languages.
QString systemLanguage(const TranslationState &state);
// The rule behind systemLanguage: the first available code that starts one
// of the preferred languages, in their order; "en" when none does.
QString pickLanguage(const QStringList &preferred, const QStringList &available);
void determineLanguage(TranslationState &state, QCoreApplication *application);
// The rule behind determineLanguage: the first "--language=" argument, else
// the "uiLanguage" setting of a GUI application ("en" for others), else the
// system's language.
QString chooseLanguage(const TranslationState &state, const QStringList &arguments, bool guiApplication);
// Removes the installed translators, makes the language current and
// installs its translators; with an empty language none is installed.
void installTranslations(TranslationState &state, const QString &language);

// The three layers of one language, loaded beside the installed ones and
// never installed: for a text in a language the user has just chosen,
// while every text on screen, and every one shown later, stays in the
// running language until the restart.
class LanguageTexts
{
public:
    // An empty language means the system's.
    LanguageTexts(const TranslationState &state, const QString &language);

    // The program's translation, else the framework's, else Qt's, else the
    // source text itself.
    QString text(const char *context, const char *sourceText) const;

private:
    QTranslator m_qtTranslator;
    QTranslator m_frameworkTranslator;
    QTranslator m_applicationTranslator;
};
