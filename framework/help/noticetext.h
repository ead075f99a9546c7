#pragma once

#include <QString>

// Notices come from the network and are shown as rich text: keep only simple
// text markup and links to https and mailto addresses, so that nothing in a
// notice can load, run or open anything else. Other tags are dropped (their
// text stays), links to other schemes lose their address, and every
// attribute but a link's address goes.
QString sanitizedNoticeText(const QString &richText);
