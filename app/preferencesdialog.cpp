/*
 * Builds the settings dialog in code, fills its controls from the stored settings and writes
 * changes back through small slots. The constructor creates and names the widgets, has Qt join the
 * slots to them by name, and only then loads the values. The order matters because the check boxes
 * report user clicks alone, while the language list reports changes made by code too and is
 * therefore connected after it has been filled. Statistics go through a pair of helpers that
 * prefer the running client to the stored flag. A language choice is stored at once but takes
 * effect at the next start, which a message says in the chosen language.
 */
#include "app/preferencesdialog.h"

#include "app/hemloomapplication.h"
#include "framework/app/translations.h"
#include "framework/core/error.h"
#include "framework/core/glogstream.h"
#include "framework/core/gsettings.h"
#include "framework/gui/glinkdispatcher.h"
#include "framework/gui/messagebox.h"
#include "library/globalsettings.h"
#include "tracking/consentpage.h"
#include "tracking/metrics.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QSpacerItem>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {

struct Language
{
    const char *name; // as the language names itself, UTF-8
    // This code is what the settings store and what fillLanguages() looks up, so changing one
    // orphans a saved choice: with "pt_BR" renamed, a user who had stored it would find the system
    // language selected.
    const char *code;
};

// Offered after "System language", which is the only translated entry.
constexpr Language Languages[] = {
    {"English", "en"},
    {"Deutsch", "de"},
    {"Français", "fr"},
    {"Español", "es"},
    {"Italiano", "it"},
    {"Nederlands", "nl"},
    {"Português (Brasil)", "pt_BR"},
    {"日本語", "ja"},
};

// The style decides whether a check box takes the focus by default; StrongFocus makes it reachable
// by Tab and by click under any style. The name is a parameter because connectSlotsByName() finds
// the box by it.
QCheckBox *focusableCheckBox(const QString &name, QWidget *parent)
{
    auto *box = new QCheckBox(parent);
    box->setObjectName(name);
    box->setFocusPolicy(Qt::StrongFocus);
    return box;
}

// The usage-statistics switch belongs to the process's statistics client;
// without one (tools, tests) the stored flag is read and written alone.
bool statisticsEnabled()
{
    if (const Metrics *client = Metrics::instance())
        return client->isEnabled();
    return GSettings().sendStatisticsEnabled();
}

// Must choose between client and stored flag just as statisticsEnabled() does, or the box could
// show a state other than the one last set here.
void setStatisticsEnabled(bool enabled)
{
    if (Metrics *client = Metrics::instance())
        client->setEnabled(enabled);
    else
        GSettings().setSendStatisticsEnabled(enabled);
}

// A scroll area for a text that may be longer than the room it gets: it
// asks for no more height than the text needs at its width, so that what
// follows it stays right under the text in a tall window, and it scrolls
// when the layout gives it less.
class TextScrollArea : public QScrollArea
{
public:
    explicit TextScrollArea(QWidget *parent)
        : QScrollArea(parent)
    {
        // The text is resized to the viewport's width, which is what lets a wrapping label fill
        // the area. The Maximum policy turns the height from sizeHint() into an upper limit that
        // the layout may go below but not exceed.
        setWidgetResizable(true);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    }

    // Keeps the width QScrollArea proposes and replaces its height, which Qt bounds to a multiple
    // of the font height, with the text's real height. With a frame 1 pixel wide and an area 500
    // wide, the text is measured at 498; if it needs 300 there, the hint is 302. Before the first
    // layout the width is not final, so the hint can be off until resizeEvent() has it asked for
    // again.
    QSize sizeHint() const override
    {
        QSize size = QScrollArea::sizeHint();
        if (const QWidget *text = widget()) {
            const int frame = 2 * frameWidth();
            // The clamp covers an area narrower than its own frame. The explicit this is needed
            // because the local variable hides the member function of the same name.
            const int width = std::max(0, this->width() - frame);
            const int height = text->hasHeightForWidth() ? text->heightForWidth(width) : text->sizeHint().height();
            size.setHeight(height + frame);
        }
        return size;
    }

protected:
    // Wrapping makes the needed height depend on the width, so a new width has to make the layout
    // ask for sizeHint() again. The new height then arrives as a resize with an unchanged width,
    // which asks for nothing more, and so the exchange ends instead of looping.
    void resizeEvent(QResizeEvent *event) override
    {
        QScrollArea::resizeEvent(event);
        // The text's height follows the width.
        if (event->size().width() != event->oldSize().width())
            updateGeometry();
    }
};

} // namespace

// The form comes first, as loadSettings() writes through the widget pointers that buildForm()
// sets.
PreferencesDialog::PreferencesDialog(QWidget *parent)
    : QDialog(parent, Qt::Sheet)
{
    buildForm();
    loadSettings();
}

PreferencesDialog::~PreferencesDialog() = default;

// The object names of the controls are part of the wiring: a slot called
// on_useImperialUnits_clicked runs only if a child is named useImperialUnits. Renaming a control
// means renaming its slot as well.
void PreferencesDialog::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("PreferencesDialog"));
    resize(542, 584);
    setWindowTitle(tr("Preferences"));

    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_tabWidget = new QTabWidget(this);
    m_tabWidget->setObjectName(QStringLiteral("tabWidget"));
    verticalLayout->addWidget(m_tabWidget);

    // First tab: language, units, data folder.
    auto *settingsTab = new QWidget();
    settingsTab->setObjectName(QStringLiteral("settingsTab"));
    auto *verticalLayout4 = new QVBoxLayout(settingsTab);
    verticalLayout4->setObjectName(QStringLiteral("verticalLayout_4"));
    verticalLayout4->setSpacing(20);
    QMargins margins = verticalLayout4->contentsMargins();
    margins.setTop(20);
    verticalLayout4->setContentsMargins(margins);

    auto *languageLayout = new QHBoxLayout();
    languageLayout->setObjectName(QStringLiteral("languageLayout"));
    auto *languageLabel = new QLabel(tr("Language:"), settingsTab);
    languageLabel->setObjectName(QStringLiteral("languageLabel"));
    languageLayout->addWidget(languageLabel);
    m_languageComboBox = new QComboBox(settingsTab);
    m_languageComboBox->setObjectName(QStringLiteral("languageComboBox"));
    m_languageComboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    languageLayout->addWidget(m_languageComboBox);
    verticalLayout4->addLayout(languageLayout);

    m_useImperialUnits = new QCheckBox(tr("use imperial units (inch)"), settingsTab);
    m_useImperialUnits->setObjectName(QStringLiteral("useImperialUnits"));
    verticalLayout4->addWidget(m_useImperialUnits);

    auto *settingsTag = new QVBoxLayout();
    settingsTag->setObjectName(QStringLiteral("settingsTag"));
    settingsTag->setSpacing(10);
    auto *dataFolderLabel = new QLabel(tr("Tags, notes and design previews are stored in this directory:"), settingsTab);
    dataFolderLabel->setObjectName(QStringLiteral("label_4"));
    settingsTag->addWidget(dataFolderLabel);
    m_appDataDirectory = new QLineEdit(settingsTab);
    m_appDataDirectory->setObjectName(QStringLiteral("appDataDirectory"));
    m_appDataDirectory->setReadOnly(true);
    settingsTag->addWidget(m_appDataDirectory);
    m_openAppDataDirectory = new QPushButton(tr("Open..."), settingsTab);
    m_openAppDataDirectory->setObjectName(QStringLiteral("openAppDataDirectory"));
    m_openAppDataDirectory->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_openAppDataDirectory->setMinimumWidth(120);
    // In a dialog, push buttons are auto-default unless told otherwise, and would take the Return
    // key while focused. Switched off here, Return goes to the Ok button, the dialog's default.
    m_openAppDataDirectory->setAutoDefault(false);
    settingsTag->addWidget(m_openAppDataDirectory);
    verticalLayout4->addLayout(settingsTag);
    // Takes up the spare height, so the controls above stay together at the top of the page.
    verticalLayout4->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_tabWidget->addTab(settingsTab, tr("Settings"));

    // Second tab: updates and usage statistics.
    auto *privacyTab = new QWidget();
    privacyTab->setObjectName(QStringLiteral("updatesAndPrivacyTab"));
    auto *verticalLayout8 = new QVBoxLayout(privacyTab);
    verticalLayout8->setObjectName(QStringLiteral("verticalLayout_8"));
    verticalLayout8->setSpacing(30);

    auto *verticalLayout6 = new QVBoxLayout();
    verticalLayout6->setObjectName(QStringLiteral("verticalLayout_6"));
    verticalLayout6->setSpacing(10);
    auto *updatesLabel = new QLabel(tr("<b>hemloomZidididaz updates</b>"), privacyTab);
    updatesLabel->setObjectName(QStringLiteral("label_17"));
    verticalLayout6->addWidget(updatesLabel);
    auto *verticalLayout9 = new QVBoxLayout();
    verticalLayout9->setObjectName(QStringLiteral("verticalLayout_9"));
    m_autoUpdatesCheckBox = focusableCheckBox(QStringLiteral("autoUpdatesCheckBox"), privacyTab);
    m_autoUpdatesCheckBox->setText(tr("Automatically check for updates"));
    verticalLayout9->addWidget(m_autoUpdatesCheckBox);
    m_includeBetaUpdatesCheckBox = focusableCheckBox(QStringLiteral("includeBetaUpdatesCheckBox"), privacyTab);
    m_includeBetaUpdatesCheckBox->setText(tr("Include beta updates (always enabled for beta versions)"));
    verticalLayout9->addWidget(m_includeBetaUpdatesCheckBox);
    verticalLayout6->addLayout(verticalLayout9);
    verticalLayout8->addLayout(verticalLayout6);

    auto *verticalLayout5 = new QVBoxLayout();
    verticalLayout5->setObjectName(QStringLiteral("verticalLayout_5"));
    verticalLayout5->setSpacing(15);
    // The consent text is longer than the page in most languages: it
    // scrolls, and the switch below it stays in view.
    auto *trackingDescriptionArea = new TextScrollArea(privacyTab);
    trackingDescriptionArea->setObjectName(QStringLiteral("trackingDescriptionArea"));
    trackingDescriptionArea->setFrameShape(QFrame::NoFrame);
    trackingDescriptionArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_trackingDescriptionLabel = new QLabel(trackingDescriptionArea);
    m_trackingDescriptionLabel->setObjectName(QStringLiteral("trackingDescriptionLabel"));
    // Wrapping also makes the label report a height for a given width, the case
    // TextScrollArea::sizeHint() relies on.
    m_trackingDescriptionLabel->setWordWrap(true);
    GLinkDispatcher::takeLinksOf(m_trackingDescriptionLabel);
    m_trackingDescriptionLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    trackingDescriptionArea->setWidget(m_trackingDescriptionLabel);
    // The tab page's own colour shows through, as it does behind the other controls.
    trackingDescriptionArea->viewport()->setAutoFillBackground(false);
    // Has to come after setWidget(), which switches the background filling of the widget it is
    // given on.
    m_trackingDescriptionLabel->setAutoFillBackground(false);
    verticalLayout5->addWidget(trackingDescriptionArea);
    m_sendStatisticsCheckBox = focusableCheckBox(QStringLiteral("sendStatisticsCheckBox"), privacyTab);
    m_sendStatisticsCheckBox->setText(tr("Enable data collection"));
    verticalLayout5->addWidget(m_sendStatisticsCheckBox);
    // A tall window's free space goes below the switch, not between it and its text.
    verticalLayout5->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    verticalLayout8->addLayout(verticalLayout5);
    // The doubled ampersand shows as one; a single one would mark a keyboard shortcut.
    m_tabWidget->addTab(privacyTab, tr("Updates && Privacy"));

    auto *horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_okButton = new QPushButton(tr("Ok"), this);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_okButton->setMinimumWidth(100);
    m_okButton->setAutoDefault(false);
    m_okButton->setDefault(true);
    horizontalLayout->addWidget(m_okButton, 0, Qt::AlignBottom);
    verticalLayout->addLayout(horizontalLayout);

    m_tabWidget->setCurrentIndex(0);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    // Searches the dialog's children by name, so it must come after the controls are named and
    // both pages are added: the pages are created without a parent and join the dialog's tree
    // through addTab().
    QMetaObject::connectSlotsByName(this);
}

// setChecked() does not emit clicked(), so filling the boxes here does not run the slots that
// write the settings.
void PreferencesDialog::loadSettings()
{
    m_appDataDirectory->setText(GlobalSettings().applicationDataPath());
    m_useImperialUnits->setChecked(GlobalSettings().imperialUnits());
    fillLanguages();

    m_trackingDescriptionLabel->setText(trackingDescription());

    m_autoUpdatesCheckBox->setChecked(GSettings().autoUpdatesEnabled());
    m_includeBetaUpdatesCheckBox->setChecked(GSettings().enableBetaUpdates());
    m_sendStatisticsCheckBox->setChecked(statisticsEnabled());
}

QString PreferencesDialog::trackingDescription()
{
    // The same page as the first-start question, so both name the same data.
    QString page;
    // A page that cannot be read leaves the text empty and the dialog still opens, with the id
    // paragraph alone. Uncaught, the error would leave the constructor.
    try {
        page = statisticsConsentPage(currentLanguage(translationState()));
    } catch (const Error &error) {
        gWarning("HemloomApplication") << "the usage-statistics consent text cannot be read:" << error.text();
    }
    const QString id = tr("Your random user id: %1").arg(GSettings().statisticsUUID());
    // The label shows HTML, so the translated sentence and the id are escaped before they are put
    // between the tags.
    return page + QStringLiteral("<p>%1</p>").arg(id.toHtmlEscaped());
}

// Meant to run once per dialog: a second call would append the entries again and connect the slot
// twice.
void PreferencesDialog::fillLanguages()
{
    m_languageComboBox->addItem(tr("System language"), QString());
    for (const Language &language : Languages)
        m_languageComboBox->addItem(QString::fromUtf8(language.name), QString::fromLatin1(language.code));

    // A stored code the list lacks leaves the system language selected.
    const int stored = m_languageComboBox->findData(GSettings().uiLanguage(), Qt::UserRole,
                                                    Qt::MatchExactly | Qt::MatchCaseSensitive);
    // The index counts the system entry as 0, so a stored "fr" is found at 3; a code that is not
    // listed gives -1.
    if (stored >= 0)
        m_languageComboBox->setCurrentIndex(stored);

    // Connected last because adding the first item already moves the current index from -1 to 0.
    // Connected earlier, that change would store the system language over the user's choice and
    // show the restart message while the dialog is being built.
    connect(m_languageComboBox, &QComboBox::currentIndexChanged, this, &PreferencesDialog::onLanguageChanged);
}

void PreferencesDialog::onLanguageChanged(int index)
{
    const QString code = m_languageComboBox->itemData(index).toString();
    GSettings().setUiLanguage(code);
    // Only this message speaks the chosen language. Installing its
    // translators now would retranslate some texts on screen and give every
    // text shown later (a menu, a dialog) the new language among the old.
    const LanguageTexts chosen(translationState(), code);
    // The macro only marks the text for the translation tools and leaves it in English, which
    // serves as the key for the lookup in the chosen language. Context and wording must therefore
    // match the translation files.
    const char *const changed = QT_TRANSLATE_NOOP("PreferencesDialog", "Language changed");
    const char *const restart =
        QT_TRANSLATE_NOOP("PreferencesDialog", "Please restart the application to apply the new language.");
    const std::unique_ptr<QMessageBox> box = createMessageBox(MessageBoxKind::Information);
    setMessageBoxTexts(*box, chosen.text("PreferencesDialog", changed), chosen.text("PreferencesDialog", restart));
    // The button's text is Qt's own.
    box->button(QMessageBox::Ok)->setText(chosen.text("QPlatformTheme", "OK"));
    execMessageBox(*box);
}

void PreferencesDialog::on_useImperialUnits_clicked(bool checked)
{
    // Stored before the signal goes out, so that a receiver reading the setting finds the new
    // value. Without an application object the setting is stored and nobody is told.
    GlobalSettings().setImperialUnits(checked);
    if (HemloomApplication *application = HemloomApplication::instance())
        Q_EMIT application->syncGlobalSettings();
}

void PreferencesDialog::on_openAppDataDirectory_clicked()
{
    // Without a program for folders the button would seem to do nothing.
    GLinkDispatcher::openWithDesktop(QUrl::fromLocalFile(m_appDataDirectory->text()));
}

void PreferencesDialog::on_autoUpdatesCheckBox_clicked(bool checked)
{
    GSettings().setAutoUpdatesEnabled(checked);
}

void PreferencesDialog::on_includeBetaUpdatesCheckBox_clicked(bool checked)
{
    GSettings().setEnableBetaUpdates(checked);
}

void PreferencesDialog::on_sendStatisticsCheckBox_clicked(bool checked)
{
    // Uses the helper rather than GSettings directly, so that a running statistics client is
    // switched along with the box.
    setStatisticsEnabled(checked);
}
