#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

// The program's settings window: interface language, units and the data
// folder on one tab, updates and usage statistics on the other. Every
// control stores its setting the moment it changes, so there is nothing to
// cancel and closing the dialog any way keeps what was chosen.
class PreferencesDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PreferencesDialog(QWidget *parent = nullptr);
    ~PreferencesDialog() override;

private Q_SLOTS:
    void onLanguageChanged(int index);
    void on_useImperialUnits_clicked(bool checked);
    void on_openAppDataDirectory_clicked();
    void on_autoUpdatesCheckBox_clicked(bool checked);
    void on_includeBetaUpdatesCheckBox_clicked(bool checked);
    void on_sendStatisticsCheckBox_clicked(bool checked);

private:
    void buildForm();
    void loadSettings();
    void fillLanguages();
    // The consent page with the user's random id below it.
    static QString trackingDescription();

    QTabWidget *m_tabWidget = nullptr;
    QComboBox *m_languageComboBox = nullptr;
    QCheckBox *m_useImperialUnits = nullptr;
    QLineEdit *m_appDataDirectory = nullptr;
    QPushButton *m_openAppDataDirectory = nullptr;
    QCheckBox *m_autoUpdatesCheckBox = nullptr;
    QCheckBox *m_includeBetaUpdatesCheckBox = nullptr;
    QLabel *m_trackingDescriptionLabel = nullptr;
    QCheckBox *m_sendStatisticsCheckBox = nullptr;
    QPushButton *m_okButton = nullptr;
};
