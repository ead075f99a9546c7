#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdio>

// The one log sink of a process. Decides which lines are produced (level
// mask, category masks, ignored texts) and writes every record to the
// debugger output, standard error and the optional VLM_LOG_FILE.
class GLogServer : public QObject
{
    Q_OBJECT

public:
    enum Level {
        Debug = 1,
        Warning = 2,
        Critical = 4,
        Fatal = 8,
        Function = 16,
        Info = 32,
    };

    // Process-wide level mask, tested before any stream is built.
    static std::atomic<int> levelMask;

    // Null once the server has been destroyed at process exit.
    static GLogServer *instance();

    bool isEnabled(const char *category, int level);
    void log(const char *category, int level, QString text);

    void addIgnoredMessage(const QString &text);
    QStringList knownCategories() const;
    int categoryMask(const QString &category) const;
    void setCategoryMask(const char *category, int mask);
    void setCategoryWidth(int width);
    static void setLevelMask(int mask);
    void setLogFile(const QString &path);

    static void qtMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);

    // Display name of a category: a class name stays as it is, a compiler
    // function signature is cut down to its last "Class::function".
    static QString categoryName(const char *category);
    static QString levelName(int level);

private:
    GLogServer();
    ~GLogServer() override;

    QHash<QString, int> m_categoryMasks;
    mutable QMutex m_mutex;
    int m_categoryWidth = 32;
    QSet<QString> m_seenCategories;
    QSet<QString> m_ignoredTexts;
    FILE *m_logFile = nullptr;
    QElapsedTimer m_startTimer;
};
