// The installation's limit of enabled channels, followed as boxes change.
#ifndef CHANNELLIMIT_H
#define CHANNELLIMIT_H

#include <QCoreApplication>

class QWidget;

class ChannelLimit
{
    Q_DECLARE_TR_FUNCTIONS(ChannelLimit)

public:
    static constexpr int maximum = 256;

    explicit ChannelLimit(int enabledCount = 0) : m_enabled(enabledCount) {}

    // Counts one more enabled channel; false (and no change) at the limit.
    bool enable();
    void disable();
    int enabled() const { return m_enabled; }

    // Enabled channels of the whole installation, as the database holds them;
    // -1 when it cannot be read.
    static int countEnabled();
    // Channel records of the whole installation, enabled or not, for the
    // wizard's check before adding; 0 when they cannot be read, as that
    // check has always taken it (the add reports its own failure).
    static int countStored();

    // Asked before the wizard adds devices that bring chosenChannels: within
    // the limit it goes on at once; past it the user is told that each device
    // goes in with all of its channels or is left out, and chooses between
    // adding what fits (true) and choosing again (false).
    static bool confirmAdding(QWidget* parent, int chosenChannels);

private:
    int m_enabled;
};

#endif
