#pragma once

#include "framework/core/iprogressabortlistener.h"

#include <functional>
#include <memory>

class QWidget;

// The window a copy to a volume reports through: progress plus Cancel.
// step() is where pending events (a click on Cancel, timers) get handled.
class CopyProgress : public IProgressAbortListener
{
public:
    virtual void showProgress() = 0;
    virtual void hideProgress() = 0;
};

// Makes the progress window of one copy run, with the dialog as parent.
using CopyProgressFactory = std::function<std::unique_ptr<CopyProgress>(QWidget *parent)>;

std::unique_ptr<CopyProgress> createCopyProgress(QWidget *parent);
// Installs another maker (an empty one restores the standard window) and
// returns the previous one. GUI thread only.
CopyProgressFactory setCopyProgressFactory(CopyProgressFactory factory);
