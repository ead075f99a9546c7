#pragma once

#include <QList>
#include <QListView>
#include <QPixmap>
#include <QString>
#include <QStringList>

class EmbroideryGridDelegate;
class QHBoxLayout;
class QLabel;
class QPushButton;

// The scrolling grid of design tiles. Adds to the stock icon-mode list view
// an empty-state hint panel centred in the viewport, a grey note one line
// below the last tile, its own keys (Ctrl+D and Escape clear, Space opens),
// clicks on a tile's buttons that leave the selection alone, and the number
// of tiles that fit the viewport.
class GridListView : public QListView
{
    Q_OBJECT

public:
    // An empty title stands for no hint at all.
    struct Hint
    {
        QString title;
        QString subtitle;
        QPixmap illustration;
        QString actionText;
        QStringList secondaryActions;
        QString footnote;
    };

    explicit GridListView(QWidget *parent = nullptr);
    ~GridListView() override;

    void setHint(const Hint &hint);
    void setFooterText(const QString &text);
    QString footerText() const { return m_footerText; }
    // 1.0 is 100 %.
    void setScaleFactor(double factor);
    int visibleCapacity() const;
    void setMenuIndex(const QModelIndex &index);
    EmbroideryGridDelegate *gridDelegate() const { return m_delegate; }
    QWidget *hintPanel() const { return m_hintPanel; }
    bool isHintIllustrated() const { return m_hintIllustrated; }
    // True while the user drags a selection rectangle.
    bool isDragSelecting() const { return state() == DragSelectingState; }

signals:
    void openSelection();
    void tileMenuButtonPressed(const QModelIndex &index, const QPoint &position);
    void hintActionClicked();
    void hintSecondaryActionClicked(int index);
    void visibleCapacityChanged(int count);

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void updateGeometries() override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event = nullptr) const override;

private:
    void createHintPanel();
    void updateSecondaryButtons(const QStringList &texts);
    void layoutHintPanel();
    void updateVisibleCapacity();
    // In content coordinates; null when no note is drawn.
    QRect footerRect() const;

    EmbroideryGridDelegate *m_delegate = nullptr;
    int m_lastVisibleCapacity = -1;
    bool m_updatingScrollRange = false;
    bool m_hintIllustrated = false;
    QWidget *m_hintPanel = nullptr;
    QLabel *m_illustrationLabel = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_subtitleLabel = nullptr;
    QPushButton *m_actionButton = nullptr;
    QList<QPushButton *> m_secondaryButtons;
    QHBoxLayout *m_buttonRow = nullptr;
    QLabel *m_footnoteLabel = nullptr;
    QString m_footerText;
};
