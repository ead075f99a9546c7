#pragma once

#include <QObject>

// Announces changes of the process-wide ignore list to the validating inputs
// of this layer, which validate again. The list in the help layer above
// forwards its own change signal here.
class ValidationIgnoreNotifier : public QObject
{
    Q_OBJECT

public:
    // Made on first use, lives as long as the process.
    static ValidationIgnoreNotifier *instance();

Q_SIGNALS:
    void ignoredWarningsChanged();

private:
    ValidationIgnoreNotifier() = default;
};
