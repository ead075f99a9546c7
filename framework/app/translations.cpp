#include "framework/app/translations.h"

#include "framework/core/gsettings.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

namespace {

const QString languageOption = QStringLiteral("--language=");

void loadTranslator(TranslationState &state, QTranslator &translator, const QString &pattern)
{
    state.currentLanguage.replace(QLatin1Char('-'), QLatin1Char('_'));
    // No language (an empty "--language="): the texts stay in English.
    if (state.currentLanguage.isEmpty())
        return;
    // Qt's lookup also tries shorter names: "de_CH" falls back to "de".
    if (translator.load(pattern.arg(state.currentLanguage)))
        QCoreApplication::installTranslator(&translator);
}

void loadTranslators(TranslationState &state)
{
    // The last installed is asked first: the program's texts win.
    loadTranslator(state, state.qtTranslator, QStringLiteral(":/vlm_translations/qt_%1.qm"));
    loadTranslator(state, state.frameworkTranslator, QStringLiteral(":/vlm_translations/%1.qm"));
    loadTranslator(state, state.applicationTranslator, QStringLiteral(":/translations/%1.qm"));
}

} // namespace

TranslationState &translationState()
{
    static TranslationState *state = new TranslationState;
    return *state;
}

QString chooseLanguage(const TranslationState &state, const QStringList &arguments, bool guiApplication)
{
    for (const QString &argument : arguments) {
        if (argument.startsWith(languageOption))
            return argument.mid(languageOption.size());
    }
    const QString language = guiApplication ? GSettings().uiLanguage() : QStringLiteral("en");
    return language.isEmpty() ? systemLanguage(state) : language;
}

void determineLanguage(TranslationState &state, QCoreApplication *application)
{
    state.currentLanguage = chooseLanguage(state, application ? application->arguments() : QStringList(),
                                           qobject_cast<QGuiApplication *>(application) != nullptr);
}

void installTranslations(TranslationState &state, const QString &language)
{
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

QString currentLanguage(const TranslationState &state)
{
    return state.currentLanguage;
}

QString findTranslationFile(const TranslationState &state, const QString &path)
{
    // The suffix's dot is looked for in the file name only, not in a folder.
    const qsizetype nameStart = path.lastIndexOf(QLatin1Char('/')) + 1;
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
        if (language.startsWith(QLatin1String("zh-Hans")))
            language = QStringLiteral("zh-CN");
        else if (language.startsWith(QLatin1String("zh-Hant")))
            language = QStringLiteral("zh-TW");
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
