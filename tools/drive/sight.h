#pragma once

#include <QPointer>
#include <QQuickItem>
#include <map>
#include <string>
#include <vector>

#include "engine/duration.h"

namespace drive {

/// Something that a player would frown at on a screen as it is drawn.
struct Frown {
    /// Names the panel, the text and what is wrong with it, and stays the same while things only move.
    std::string what;
    /// Where it lies on the page.
    std::string where;
};

/// A text that something of its own panel lies over, and a text that reads upside down.
std::vector<Frown> Frowns(QQuickItem& page);

/// Watches the spinners on the page, and names each that has turned alone, with no line of text beside it, for
/// longer than a player waits without being told why.
class Spinners {
public:
    static constexpr engine::Duration longest = 5s;

    /// Looks again after `passed`; gives the lines of those that have turned alone for too long.
    std::vector<std::string> Look(QQuickItem& page, engine::Duration passed);

private:
    std::map<QQuickItem*, std::pair<QPointer<QQuickItem>, engine::Duration>> alone;
};

}  // namespace drive
