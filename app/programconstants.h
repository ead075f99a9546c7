#pragma once

#include <QString>

// Fixed texts shared across the program: one object each for the whole
// process, created before main.
namespace ProgramConstants {

// Contexts under which usage tracking records user actions.
namespace TrackingContext {
inline const QString Action = QStringLiteral("Action");
inline const QString Application = QStringLiteral("Application");
inline const QString CenterView = QStringLiteral("CenterView");
inline const QString Colors = QStringLiteral("Colors");
inline const QString FilterBar = QStringLiteral("FilterBar");
inline const QString Folders = QStringLiteral("Folders");
inline const QString Metrics = QStringLiteral("Metrics");
inline const QString Properties = QStringLiteral("Properties");
inline const QString Tags = QStringLiteral("Tags");
} // namespace TrackingContext

// Why a verification scan ended without clearing the render-crash state.
namespace VerificationReason {
inline const QString Cancelled = QStringLiteral("cancelled");
inline const QString NoProgress = QStringLiteral("no-progress");
inline const QString Runaway = QStringLiteral("runaway");
inline const QString Unexplained = QStringLiteral("unexplained");
inline const QString Unguarded = QStringLiteral("unguarded");
} // namespace VerificationReason

// Service-registry key of the application's web-address provider.
inline const QString UrlProviderKey = QStringLiteral("GApplication::UrlProvider");

// Framework icons used by the application object, the GUI framework and
// the main window.
namespace Icon {
inline const QString MessageBoxCritical = QStringLiteral(":vlm_icons/messagebox/critical.svg");
inline const QString MessageBoxInfo = QStringLiteral(":vlm_icons/messagebox/info.svg");
inline const QString MessageBoxQuestion = QStringLiteral(":vlm_icons/messagebox/question.svg");
inline const QString MessageBoxWarning = QStringLiteral(":vlm_icons/messagebox/warning.svg");
inline const QString Spinner = QStringLiteral(":vlm_icons/small/spinner18.svg");
inline const QString Save = QStringLiteral(":vlm_icons/toolbar/save.svg");
inline const QString New = QStringLiteral(":vlm_icons/toolbar/new.svg");
inline const QString Open = QStringLiteral(":vlm_icons/toolbar/open.svg");
inline const QString Comments = QStringLiteral(":vlm_icons/toolbar/comments.svg");
inline const QString Tutorials = QStringLiteral(":vlm_icons/toolbar/tutorials.svg");
inline const QString AddFolder = QStringLiteral(":vlm_icons/toolbar/add-folder.svg");
inline const QString RemoveFolder = QStringLiteral(":vlm_icons/toolbar/remove-folder.svg");
inline const QString Sync = QStringLiteral(":vlm_icons/toolbar/sync.svg");
inline const QString Pdf = QStringLiteral(":vlm_icons/toolbar/pdf.svg");
inline const QString Print = QStringLiteral(":vlm_icons/toolbar/print.svg");
inline const QString UsbStick = QStringLiteral(":vlm_icons/toolbar/usb-stick.svg");
inline const QString ZoomIn = QStringLiteral(":vlm_icons/toolbar/zoom-in.svg");
inline const QString ZoomOut = QStringLiteral(":vlm_icons/toolbar/zoom-out.svg");
} // namespace Icon

} // namespace ProgramConstants
