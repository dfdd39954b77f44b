#pragma once
// What the simulator's TCP server should get wrong, for tests of the TCP
// transport: a refused handshake, answers that come late, a control
// connection that drops. (A data port that takes no connections:
// SimTcpServer::closeDataPort.)
// Counts of -1 mean "for ever". Guarded by the server's mutex.

struct SimTcpFaults
{
    // The first byte of the handshake answer (1 = accepted).
    int handshakeFirstByte = 1;
    // Announced instead of the device's own type / the true base port (-1: none).
    int handshakeDeviceType = -1;
    int handshakeBasePort = -1;
    // The next `delayedAnswers` answers (control answers and bulk reads)
    // leave `answerDelayMs` after their request arrived.
    int answerDelayMs = 0;
    int delayedAnswers = 0;
    // The control connection is closed, unanswered, when the command after
    // this many more arrives (0: the next one); -1 never.
    int dropControlAfter = -1;
};
