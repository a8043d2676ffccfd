#pragma once

#include "game/core/json.h"

/// Declares the fields of a record once. That gives the members with their defaults, equality, and the conversion to
/// and from JSON in this order. The struct stays an aggregate, so `Gift{.Sender = id}` works.
///
///     struct Gift {
///         static constexpr std::string_view Table = "gifts";  // only for the row of a backend table
///         RECORD(Gift,
///             Generated(int64_t, Id, "id"),              // the database fills it: read, never inserted
///             Column(std::string, Sender, "sender_id"),  // a key that differs from the member's name
///             Column(std::optional<DateTime>, OpenedAt, "opened_at"),  // may be null
///             Field(std::vector<Prize>, prizes),         // the member's name is the key
///             Field(int, count, 1))                      // a last argument is the default
///     };
///
/// A field may be of any type that converts to Json. A record takes up to 80 fields.
#define RECORD(Name, ...)                                  \
    using RecordType = Name;                               \
    RECORD_EACH(RECORD_MEMBER_, __VA_ARGS__)               \
    template <typename Self, typename Visitor>             \
    static void VisitFields(Self& self, Visitor&& visit) { \
        RECORD_EACH(RECORD_VISIT_, __VA_ARGS__)            \
    }                                                      \
    bool operator==(const Name&) const = default;

#define RECORD_MEMBER_Field(Type, name, ...) Type name{__VA_ARGS__};
#define RECORD_MEMBER_Column(Type, name, key, ...) Type name{__VA_ARGS__};
#define RECORD_MEMBER_Generated(Type, name, key) Type name{};

#define RECORD_VISIT_Field(Type, name, ...) visit(#name, self.name, ::game::FieldSource::Game);
#define RECORD_VISIT_Column(Type, name, key, ...) visit(key, self.name, ::game::FieldSource::Game);
#define RECORD_VISIT_Generated(Type, name, key) visit(key, self.name, ::game::FieldSource::Database);

// Puts a prefix before each argument. A macro cannot call itself, so each step leaves the next one unexpanded, and
// every rescan takes one more.
#define RECORD_EACH(prefix, ...) RECORD_RESCAN_64(RECORD_STEP(prefix, __VA_ARGS__))
#define RECORD_STEP(prefix, first, ...) prefix##first __VA_OPT__(RECORD_NEXT RECORD_PARENTHESES(prefix, __VA_ARGS__))
#define RECORD_NEXT() RECORD_STEP
#define RECORD_PARENTHESES ()
#define RECORD_RESCAN_64(...) RECORD_RESCAN_16(RECORD_RESCAN_16(RECORD_RESCAN_16(RECORD_RESCAN_16(__VA_ARGS__))))
#define RECORD_RESCAN_16(...) RECORD_RESCAN_4(RECORD_RESCAN_4(RECORD_RESCAN_4(RECORD_RESCAN_4(__VA_ARGS__))))
#define RECORD_RESCAN_4(...) RECORD_RESCAN(RECORD_RESCAN(RECORD_RESCAN(RECORD_RESCAN(__VA_ARGS__))))
#define RECORD_RESCAN(...) __VA_ARGS__
