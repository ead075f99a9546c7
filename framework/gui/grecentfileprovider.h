#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QAction;
class QWidget;

// The recently used document files, kept in the settings so that every window
// and the next start see them, offered as five "Open recent" actions. Files
// that are gone are hidden but stay stored, and show again when they return.
class GRecentFileProvider : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxShownFiles = 5;

    // The process-wide provider, made on first use. GUI thread only.
    static GRecentFileProvider *instance();

    GRecentFileProvider();
    ~GRecentFileProvider() override;

    // Puts the file in front of the list (separators made "/").
    void addFile(const QString &path);
    void clearList();
    // Only files with this suffix (no dot, any case); empty accepts all.
    void setSuffixFilter(const QString &suffix);
    QStringList filterBySuffix(const QStringList &paths) const;
    bool acceptsFile(const QString &path) const;
    // Adds the five actions in order; the unused ones stay hidden.
    void fillMenu(QWidget *menu) const;
    // The first shown file, or empty.
    QString mostRecentFile() const;

    QList<QAction *> actions() const { return m_actions; }
    QStringList shownNames() const { return m_shownNames; }

Q_SIGNALS:
    void loadFile(const QString &path);
    void fileListRefreshed();

public Q_SLOTS:
    void openRecentFile();

private:
    void refresh();

    QStringList m_shownNames;
    QList<QAction *> m_actions;
    QString m_suffixFilter;
};
