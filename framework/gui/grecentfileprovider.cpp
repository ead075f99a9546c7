/*
 * Offers the recent files of the settings as a fixed set of menu actions. Adding a file, clearing
 * the list or changing the filter goes through refresh, which reads the settings again and
 * rewrites the actions, and is then announced by fileListRefreshed. Triggering an action emits
 * loadFile with the path kept in its data. The actions are created once and reused, so a menu
 * filled earlier shows later changes without being filled again.
 */
#include "framework/gui/grecentfileprovider.h"

#include "framework/core/filetools.h"
#include "framework/core/gsettings.h"
#include "framework/gui/gaction.h"
#include "framework/gui/widgethelpers.h"

#include <QFile>
#include <QFileInfo>
#include <QWidget>

GRecentFileProvider *GRecentFileProvider::instance()
{
    // Created on first use and not deleted by the static pointer at exit.
    static GRecentFileProvider *provider = new GRecentFileProvider;
    return provider;
}

GRecentFileProvider::GRecentFileProvider()
{
    for (int i = 0; i < MaxShownFiles; ++i) {
        auto *action = new GAction(this);
        action->setVisible(false);
        connect(action, &QAction::triggered, this, &GRecentFileProvider::openRecentFile);
        m_actions.append(action);
    }
    refresh();
}

GRecentFileProvider::~GRecentFileProvider() = default;

void GRecentFileProvider::addFile(const QString &path)
{
    QString file = path;
    file.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // A file that the filter refuses is not stored either, so it does not appear after the filter
    // is lifted.
    if (!acceptsFile(file))
        return;
    GSettings().addRecentFile(file);
    refresh();
    emit fileListRefreshed();
}

void GRecentFileProvider::clearList()
{
    GSettings().clearRecentFileList();
    refresh();
    emit fileListRefreshed();
}

void GRecentFileProvider::setSuffixFilter(const QString &suffix)
{
    m_suffixFilter = suffix;
    refresh();
    emit fileListRefreshed();
}

QStringList GRecentFileProvider::filterBySuffix(const QStringList &paths) const
{
    if (m_suffixFilter.isEmpty())
        return paths;
    QStringList accepted;
    for (const QString &path : paths) {
        if (acceptsFile(path))
            accepted.append(path);
    }
    return accepted;
}

bool GRecentFileProvider::acceptsFile(const QString &path) const
{
    // The suffix is the part after the last dot, without it: a filter "gz" accepts "a.tar.GZ",
    // while ".gz" would not match.
    return m_suffixFilter.isEmpty() || QFileInfo(path).suffix().compare(m_suffixFilter, Qt::CaseInsensitive) == 0;
}

void GRecentFileProvider::fillMenu(QWidget *menu) const
{
    for (QAction *action : m_actions)
        menu->addAction(action);
}

QString GRecentFileProvider::mostRecentFile() const
{
    // Without shown files the first action holds no path; the names tell whether it is in use.
    return m_shownNames.isEmpty() ? QString() : m_actions.first()->data().toString();
}

void GRecentFileProvider::openRecentFile()
{
    if (const auto *action = qobject_cast<const QAction *>(sender()))
        emit loadFile(action->data().toString());
}

void GRecentFileProvider::refresh()
{
    QStringList files;
    for (const QString &file : GSettings().recentFileList()) {
        // Missing files are only left out of the menu; they stay in the settings and show again
        // once they exist.
        if (QFile::exists(file))
            files.append(file);
    }
    // Filtered before the cut, so refused files do not use up places in the menu.
    files = filterBySuffix(files).mid(0, MaxShownFiles);
    // Made from the shortened list, so names need to differ only among the files shown.
    m_shownNames = FileTools::uniqueDisplayNames(files);
    for (int i = 0; i < MaxShownFiles; ++i) {
        QAction *action = m_actions.at(i);
        if (i < files.size()) {
            // An "&" in a file name is a letter, not a mnemonic.
            action->setText(QString(m_shownNames.at(i)).replace(QLatin1Char('&'), QStringLiteral("&&")));
            action->setData(files.at(i));
            action->setToolTip(plainTextToolTip(files.at(i)));
            action->setVisible(true);
        } else {
            // Unused actions are emptied as well as hidden, so no path of an earlier list remains
            // in them.
            action->setText(QString());
            action->setData(QVariant());
            action->setToolTip(QString());
            action->setVisible(false);
        }
    }
}
