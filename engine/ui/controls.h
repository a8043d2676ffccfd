#pragma once

#include <cstdint>
#include <memory>

#include "engine/tween.h"
#include "engine/ui/widget.h"

namespace engine::ui {

/// A text.
class Label : public Widget {
public:
    using Widget::Widget;
    void Set(std::string text) { Write(look.text, std::move(text)); }
    /// A text that stands for a number, which the screen may count up to.
    void Set(std::string text, int64_t number);
    const std::string& Text() const { return look.text; }
};

/// A picture by name: "icon/coin" from the shipped art, "file:" and a path, or what Bundle::Picture gives.
class Picture : public Widget {
public:
    using Widget::Widget;
    void Set(std::string picture) { Write(look.picture, std::move(picture)); }
    const std::string& Name() const { return look.picture; }
};

/// Something to press. It ignores the player while it is hidden, disabled or covered.
class Button : public Widget {
public:
    Button(Place place, std::string_view name, std::function<void()> onClick = {})
        : Widget(place, name), onClick(std::move(onClick)) {}

    void SetEnabled(bool enabled) { Write(look.enabled, enabled); }
    /// For a caption or a picture that changes, such as a price.
    void SetText(std::string text) { Write(look.text, std::move(text)); }
    void SetPicture(std::string picture) { Write(look.picture, std::move(picture)); }

    /// The player's finger goes down.
    void Press();
    /// It comes up, or slides off. Every press that was heard gets its release; only one `inside` also clicks.
    void Release(bool inside = true);
    void Click();

    std::function<void()> onClick;
    std::function<void()> onPress;
    std::function<void()> onRelease;

private:
    bool down = false;
};

/// A fill from 0 to 1, with a text on it if wanted.
class Bar : public Widget {
public:
    using Widget::Widget;
    void Set(double fill);
    /// Empty when `whole` is not above 0.
    void Set(int64_t part, int64_t whole);
    void SetText(std::string text) { Write(look.text, std::move(text)); }
    double Fill() const { return look.value; }
};

/// A line that the player types.
class Input : public Widget {
public:
    Input(Place place, std::string_view name, std::function<void()> onEdit = {})
        : Widget(place, name), onEdit(std::move(onEdit)) {}

    void Set(std::string text) { Write(look.text, std::move(text)); }
    void SetEnabled(bool enabled) { Write(look.enabled, enabled); }
    const std::string& Text() const { return look.text; }
    /// The player changed the text.
    void Edit(std::string text);

    std::function<void()> onEdit;
};

/// A position and a turn that rules move and may wait for. Motion that is mere decoration belongs to the screen.
class Motion : public Widget {
public:
    using Widget::Widget;
    void SetPosition(float x, float y);
    void SetTurn(float degrees) { Write(look.turn, degrees); }

    Task<> MoveTo(float x, float y, Duration length, Ease ease = Ease::OutQuad);
    Task<> TurnTo(float degrees, Duration length, Ease ease = Ease::OutQuad);

    float X() const { return look.x; }
    float Y() const { return look.y; }
    float Turn() const { return look.turn; }
};

/// A one-shot effect that no rule waits for: a burst, a shake, a floating amount.
class Cue : public Widget {
public:
    using Widget::Widget;
    void Play(std::string text = {}, std::string picture = {}, double value = 0);
};

/// The part of List that does not depend on its kind of row.
class ListBase : public Widget {
public:
    ListBase(Place place, std::string_view name);
    ~ListBase() override;

    int Size() const { return look.count; }
    bool Empty() const { return rows.empty(); }
    /// A row's own button or task may remove it: the row stays in memory until the frame ends.
    void Clear() { Truncate(0); }
    void Truncate(int size);

protected:
    void Append(std::unique_ptr<Group> row);
    Group& At(int index) const { return *rows.at(static_cast<size_t>(index)); }

private:
    std::vector<std::unique_ptr<Group>> rows;
};

/// Rows of one kind. A row is a Group named by its index, so its widgets are "Class.list.3.field".
template <class Row>
class List : public ListBase {
public:
    using ListBase::ListBase;

    /// Appends Row(place, name, args...).
    template <class... Args>
    Row& Add(Args&&... args) {
        Append(std::make_unique<Row>(*this, std::to_string(Size()), std::forward<Args>(args)...));
        return (*this)[Size() - 1];
    }
    /// Keeps the rows that are there, so that a scrolled list stays where it is.
    void Resize(int size) {
        Truncate(size);
        while (Size() < size) Add();
    }
    /// Throws when there is no such row.
    Row& operator[](int index) const { return static_cast<Row&>(At(index)); }

    class Iterator {
    public:
        Iterator(const List& list, int index) : list(&list), index(index) {}
        Row& operator*() const { return (*list)[index]; }
        void operator++() { ++index; }
        bool operator==(const Iterator&) const = default;

    private:
        const List* list;
        int index;
    };
    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, Size()}; }
};

}  // namespace engine::ui
