/*
 * Chooses the interface language, keeps Qt's three translators in step with it and finds localized
 * variants of files. loadTranslations stores the application, lets chooseLanguage decide and
 * passes the result to installTranslations, which switchTranslations uses as well. Both work on
 * the caller's TranslationState, whose currentLanguage also steers findTranslationFile. Codes have
 * a hyphen while they are chosen and compared, and an underscore once they name files.
 * LanguageTexts reads the same resources into translators of its own and leaves the state as it
 * is.
 */
#include "framework/app/translations.h"

#include "framework/core/gsettings.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <utility>

namespace {

const QString languageOption = QStringLiteral("--language=");

const QString QtTexts = QStringLiteral(":/vlm_translations/qt_%1.qm");
const QString FrameworkTexts = QStringLiteral(":/vlm_translations/%1.qm");
const QString ApplicationTexts = QStringLiteral(":/translations/%1.qm");

// "pt-BR" as the files name it, "pt_BR".
QString fileLanguage(QString language)
{
    // The parameter is a copy, so replacing in place leaves the caller's text alone.
    return language.replace(QLatin1Char('-'), QLatin1Char('_'));
}

// Qt's lookup also tries shorter names: "de_CH" falls back to "de". No
// language (an empty "--language=") loads nothing: the texts stay English.
bool loadTranslator(QTranslator &translator, const QString &pattern, const QString &language)
{
    return !language.isEmpty() && translator.load(pattern.arg(language));
}

void loadTranslators(TranslationState &state)
{
    // Stored back in the file form, because findTranslationFile builds names from it later:
    // "pt-BR" becomes "pt_BR".
    state.currentLanguage = fileLanguage(state.currentLanguage);
    // The last installed is asked first: the program's texts win.
    for (auto [translator, pattern] : {std::pair{&state.qtTranslator, QtTexts},
                                       std::pair{&state.frameworkTranslator, FrameworkTexts},
                                       std::pair{&state.applicationTranslator, ApplicationTexts}}) {
        // A layer without a file for this language is just not installed; its texts then come from
        // the other layers or stay as in the source.
        if (loadTranslator(*translator, pattern, state.currentLanguage))
            QCoreApplication::installTranslator(translator);
    }
}

} // namespace

TranslationState &translationState()
{
    // Held by a pointer that is never deleted, so the translators are not destroyed during static
    // destruction, after the application object may have gone.
    static TranslationState *state = new TranslationState;
    return *state;
}

QString chooseLanguage(const TranslationState &state, const QStringList &arguments, bool guiApplication)
{
    for (const QString &argument : arguments) {
        // The first match decides, even with nothing after the sign: a bare "--language=" returns
        // an empty language here and does not go on to the settings or the system.
        if (argument.startsWith(languageOption))
            return argument.mid(languageOption.size());
    }
    const QString language = guiApplication ? GSettings().uiLanguage() : QStringLiteral("en");
    return language.isEmpty() ? systemLanguage(state) : language;
}

void determineLanguage(TranslationState &state, QCoreApplication *application)
{
    // Without an application there are no arguments and the cast yields null, so the choice is
    // "en".
    state.currentLanguage = chooseLanguage(state, application ? application->arguments() : QStringList(),
                                           qobject_cast<QGuiApplication *>(application) != nullptr);
}

void installTranslations(TranslationState &state, const QString &language)
{
    // All three go before any is loaded again: installing afresh restores the order in which they
    // are asked, and a layer that the new language lacks does not linger from the old one.
    QCoreApplication::removeTranslator(&state.applicationTranslator);
    QCoreApplication::removeTranslator(&state.frameworkTranslator);
    QCoreApplication::removeTranslator(&state.qtTranslator);
    state.currentLanguage = language;
    loadTranslators(state);
}

void loadTranslations(TranslationState &state, QCoreApplication *application)
{
    state.application = application;
    determineLanguage(state, application);
    installTranslations(state, state.currentLanguage);
}

void switchTranslations(TranslationState &state, const QString &language)
{
    installTranslations(state, language.isEmpty() ? systemLanguage(state) : language);
}

LanguageTexts::LanguageTexts(const TranslationState &state, const QString &language)
{
    const QString chosen = fileLanguage(language.isEmpty() ? systemLanguage(state) : language);
    loadTranslator(m_qtTranslator, QtTexts, chosen);
    loadTranslator(m_frameworkTranslator, FrameworkTexts, chosen);
    loadTranslator(m_applicationTranslator, ApplicationTexts, chosen);
}

QString LanguageTexts::text(const char *context, const char *sourceText) const
{
    // Asked directly in the order that installation gives the shared translators: program,
    // framework, Qt. An empty result means the layer has no such text.
    for (const QTranslator *translator : {&m_applicationTranslator, &m_frameworkTranslator, &m_qtTranslator}) {
        const QString translated = translator->translate(context, sourceText);
        if (!translated.isEmpty())
            return translated;
    }
    return QString::fromUtf8(sourceText);
}

QString currentLanguage(const TranslationState &state)
{
    return state.currentLanguage;
}

QString findTranslationFile(const TranslationState &state, const QString &path)
{
    // The suffix's dot is looked for in the file name only, not in a folder.
    const qsizetype nameStart = path.lastIndexOf(QLatin1Char('/')) + 1;
    // For "x/a.html" the name starts at 2 and the dot is at 3, giving "x/a.de.html" for "de". For
    // "v1.2/readme" the dot at 2 lies before the name's start at 5, so the path comes back
    // unchanged, as it does without a dot.
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot < nameStart || state.currentLanguage.isEmpty())
        return path;
    const QString variant = path.left(dot) + QLatin1Char('.') + state.currentLanguage + path.mid(dot);
    return QFile::exists(variant) ? variant : path;
}

QStringList availableLanguages()
{
    static const QStringList candidates{
        QStringLiteral("en"), QStringLiteral("zh-CN"), QStringLiteral("zh-TW"), QStringLiteral("de"),
        QStringLiteral("es"), QStringLiteral("fr"),    QStringLiteral("it"),    QStringLiteral("ja"),
        QStringLiteral("ko"), QStringLiteral("nl"),    QStringLiteral("pl"),    QStringLiteral("pt-BR"),
    };
    QStringList available;
    for (const QString &candidate : candidates) {
        // The replacing below changes the string in place, so it works on a copy and the list
        // keeps the hyphenated code.
        QString file = candidate;
        if (QFile::exists(QStringLiteral(":/translations/%1.qm").arg(file.replace(QLatin1Char('-'), QLatin1Char('_')))))
            available.append(candidate);
    }
    return available;
}

QString pickLanguage(const QStringList &preferred, const QStringList &available)
{
    for (QString language : preferred) {
        language.replace(QLatin1Char('_'), QLatin1Char('-'));
        // Systems may name Chinese by script, and "zh-Hant-TW" starts with neither offered code;
        // the script therefore picks the code before the comparison.
        if (language.startsWith(QLatin1String("zh-Hans")))
            language = QStringLiteral("zh-CN");
        else if (language.startsWith(QLatin1String("zh-Hant")))
            language = QStringLiteral("zh-TW");
        // The user's order outranks the list's. With "pt-PT" then "de-CH" preferred, "pt-PT" does
        // not start with "pt-BR", so "de" is taken through "de-CH".
        for (const QString &code : available) {
            if (language.startsWith(code))
                return code;
        }
    }
    return QStringLiteral("en");
}

QString systemLanguage(const TranslationState &state)
{
    return pickLanguage(state.locale.uiLanguages(), availableLanguages());
}
