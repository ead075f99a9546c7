#pragma once

#include <QDialog>
#include <QIcon>
#include <QList>
#include <QStyledItemDelegate>

class QCheckBox;
class QItemSelectionModel;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItemModel;

// One framework (data format) the selector offers; the caller keeps it.
class GFrameworkEntry
{
public:
    virtual ~GFrameworkEntry() = default;
    // The value the dialog returns.
    virtual QString identifier() const = 0;
    virtual QString displayName() const = 0;
    virtual QIcon icon() const = 0;
};

// Paints the section headings of the framework list ("---" rows) as a
// centred title between two lines.
class GFrameworkListRenderDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

// Lets the user pick one export framework from the sections "popular",
// "generic" and "all"; typing in the search field narrows the "all" section.
class GFrameworkSelector : public QDialog
{
    Q_OBJECT

public:
    // The current identifier is preselected where it first occurs; when it is
    // not empty the dialog converts ("Convert") and offers to apply the
    // recommended settings.
    GFrameworkSelector(QWidget *parent, const QList<const GFrameworkEntry *> &popular,
                       const QList<const GFrameworkEntry *> &generic, const QList<const GFrameworkEntry *> &all,
                       const QString &currentFramework);
    ~GFrameworkSelector() override;

    // Empty unless the dialog was accepted.
    QString selectedFramework() const { return m_selectedFramework; }
    bool applyDefaults() const;
    void setTexts(const QString &title, const QString &label);

    // For tests and callers that lay out around it.
    QListView *frameworkList() const { return m_list; }
    QLineEdit *filterLineEdit() const { return m_filterLineEdit; }
    QCheckBox *applyDefaultsCheckbox() const { return m_applyDefaultsCheckbox; }
    QPushButton *okButton() const { return m_okButton; }

private Q_SLOTS:
    void createButtonClicked();
    void createExporterClicked();
    void frameworkSelectionChanged();
    void frameworkDoubleClicked(const QModelIndex &index);
    void setFilter(const QString &text);
    void filterFinished();

private:
    enum Role { IdentifierRole = Qt::UserRole, FilterRole = Qt::UserRole + 1 };
    enum Section { Popular, Generic, All };

    void setupForm();
    void addSection(Section section, const QList<const GFrameworkEntry *> &entries);
    // The identifier of the row, empty for a heading.
    QString identifierAt(const QModelIndex &filterIndex) const;

    QLabel *m_selectFrameworkLabel = nullptr;
    QListView *m_list = nullptr;
    QLineEdit *m_filterLineEdit = nullptr;
    QCheckBox *m_applyDefaultsCheckbox = nullptr;
    QPushButton *m_okButton = nullptr;
    GFrameworkListRenderDelegate *m_delegate = nullptr;
    QString m_selectedFramework;
    QString m_currentFramework;
    QSortFilterProxyModel *m_filterModel;
    QStandardItemModel *m_itemModel;
    QItemSelectionModel *m_selectionModel;
};
