#pragma once

#include <QPointer>
#include <QQuickItem>
#include <cstdint>
#include <functional>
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

/// Tells when the screen of that path was last shown: a later one gives a greater number.
using ShownAt = std::function<int64_t(const std::string& screen)>;

/// A text that something of its own panel lies over, a text of the dialog on top that something of a later panel
/// covers, and a text that reads upside down.
std::vector<Frown> Frowns(QQuickItem& page, const ShownAt& shownAt);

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
