#pragma once

#include "tracking/onboardingpayload.h"

#include <QWidget>

class QTableWidget;
class QTimer;

// A diagnostic window that shows the onboarding actions of this run live, or
// why nothing is recorded. Nothing in the program opens it; developers do.
class OnboardingMonitorWindow : public QWidget
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit OnboardingMonitorWindow(QWidget *parent = nullptr);

    // Null in the inactive form.
    QTableWidget *table() const { return m_table; }

public slots:
    void appendAction(const TrackedAction &action);
    // Empties the table; the recorder keeps its actions.
    void clearActions();

private slots:
    void fitColumns();

private:
    void buildInactiveForm();

    QTableWidget *m_table = nullptr;
    QTimer *m_columnTimer = nullptr;
};

// "a=1, b=2": the entries in key order.
QString detailsText(const QMap<QString, QString> &details);
