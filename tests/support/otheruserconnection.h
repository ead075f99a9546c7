#pragma once

#include <QByteArray>

#include <sys/types.h>

// What a client of another user gets from a per-user socket.
enum class OtherUserOutcome
{
    Closed,       // the connection ended without a byte
    Answered,     // at least one byte came back
    NotConnected, // the connection itself failed
    NoIdentity,   // the child could not take the other user's identity
};

// Connects to the socket as `uid` from a forked child and sends `bytes`.
// File access stays root's, so the private folder and the socket file let
// the child through: only the server's peer check can refuse it.
OtherUserOutcome sendAsOtherUser(const QByteArray &socketPath, const QByteArray &bytes, uid_t uid = 65534);
