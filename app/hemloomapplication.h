#pragma once

#include "framework/app/gapplication.h"

// The program's own application object: its identity, and the start-up
// flow run from the event loop once the object exists.
class HemloomApplication : public GApplication
{
    Q_OBJECT

public:
    HemloomApplication(int &argc, char **argv);
    ~HemloomApplication() override;

    // The running application object when it is this program's, else null.
    static HemloomApplication *instance();

Q_SIGNALS:
    // The unit setting changed: views that show sizes refresh their texts.
    void syncGlobalSettings();

public Q_SLOTS:
    void showFeedbackDialog() override;
    void showPreferences() override;
    void updateCheck() override;
    void launchAsync() override;
};
