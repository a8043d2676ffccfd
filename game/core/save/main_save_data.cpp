#include "game/core/save/main_save_data.h"

#include <fmt/core.h>

#include <fmt/format.h>

#include <type_traits>
#include <variant>

#include "game/core/json.h"
#include "game/core/save/save_text.h"

namespace game {
namespace {

/// A field of the record and its key.
struct SaveField {
    std::string_view name;
    std::variant<int MainSaveData::*, int64_t MainSaveData::*, std::string MainSaveData::*, RecordText MainSaveData::*,
                 std::vector<int> MainSaveData::*, std::vector<int64_t> MainSaveData::*>
        member;

    Json Write(const MainSaveData& save) const {
        return std::visit([&](auto field) { return Json(Stored(save.*field)); }, member);
    }
    /// The field's value as JSON text, as Write(save).Dump() gives it: numbers written directly, for the save is
    /// written whole many times a minute.
    void Dump(const MainSaveData& save, std::string& text, std::pair<std::string, std::string>* kept = nullptr) const {
        std::visit(
            [&](auto field) {
                const auto& value = Stored(save.*field);
                using Value = std::remove_cvref_t<decltype(value)>;
                if constexpr (std::is_same_v<Value, std::string>) {
                    if (!kept) {
                        text += Json(value).Dump();
                    } else {
                        if (kept->first != value || kept->second.empty()) *kept = {value, Json(value).Dump()};
                        text += kept->second;
                    }
                } else if constexpr (std::is_integral_v<Value>) {
                    text += fmt::format_int(value).str();
                } else {
                    text += '[';
                    for (size_t i = 0; i < value.size(); ++i) {
                        if (i > 0) text += ',';
                        text += fmt::format_int(value[i]).str();
                    }
                    text += ']';
                }
            },
            member);
    }
    void Read(const Json& value, MainSaveData& save) const {
        std::visit(
            [&](auto field) {
                if constexpr (std::is_same_v<decltype(field), RecordText MainSaveData::*>) {
                    if (!value.IsNull()) save.*field = RecordText(value.As<std::string>());
                } else {
                    value.ReadInto(save.*field);
                }
            },
            member);
    }

private:
    /// What the save stores of a field: a record kept as text is its text.
    template <typename Value>
    static const Value& Stored(const Value& value) {
        return value;
    }
    static const std::string& Stored(const RecordText& value) { return value.Text(); }
};

constexpr SaveField SaveFields[] = {
#define SAVE_FIELD(Type, name, initial) {#name, &MainSaveData::name},
#include "game/core/save/save_fields.inc"
#undef SAVE_FIELD
};

const SaveField& FieldNamed(std::string_view name) {
    for (const SaveField& field : SaveFields) {
        if (field.name == name) return field;
    }
    throw std::invalid_argument(fmt::format("the save record has no field \"{}\"", name));
}

template <typename T>
void FixListSize(std::vector<T>& list, size_t size) {
    if (list.size() > size) list.erase(list.begin(), list.end() - size);
    list.insert(list.begin(), size - list.size(), T{});
}

/// For a list that the game itself, reading its own file, brings to size at the back: each element keeps its index.
template <typename T>
void FixListSizeAtTheBack(std::vector<T>& list, size_t size) {
    list.resize(size);
}

}  // namespace

MainSaveData::MainSaveData() = default;
MainSaveData::MainSaveData(const MainSaveData&) = default;
MainSaveData& MainSaveData::operator=(const MainSaveData&) = default;
MainSaveData::~MainSaveData() = default;
bool MainSaveData::operator==(const MainSaveData&) const = default;

MainSaveData MainSaveData::FromJson(std::string_view text) {
    const Json object = Json::Parse(text);
    if (!object.IsObject()) throw JsonError("the text is not a save record");
    MainSaveData save;
    for (const SaveField& field : SaveFields) field.Read(object[field.name], save);
    return save;
}

std::string SaveText::Of(const MainSaveData& save) {
    kept.resize(std::size(SaveFields));
    std::string text = "{";
    text.reserve(64 << 10);
    for (size_t i = 0; i < std::size(SaveFields); ++i) {
        if (i > 0) text += ',';
        (((text += '"') += SaveFields[i].name) += "\":");
        SaveFields[i].Dump(save, text, &kept[i]);
    }
    return text + '}';
}

std::string MainSaveData::ToJson() const {
    // As the object of all the fields in their order would dump, which builds and copies each field's value first.
    std::string text = "{";
    for (const SaveField& field : SaveFields) {
        if (text.size() > 1) text += ',';
        // A field's name is one of the record's identifiers, which JSON writes as it stands.
        (((text += '"') += field.name) += "\":");
        field.Dump(*this, text);
    }
    return text + '}';
}

void MainSaveData::FixListSizes() {
    // setComplete is not among them: it lists set indexes, so a padding zero would mark the first set as collected.
    const MainSaveData fresh;
    for (const auto list : {&MainSaveData::buildsLevelList, &MainSaveData::topListEvent, &MainSaveData::topListLeague,
                            &MainSaveData::missionGiftList, &MainSaveData::missionChocolateList}) {
        FixListSize(this->*list, (fresh.*list).size());
    }
    // The counts of the cards and the repairs of the buildings are read by index, and the game pads a short list of its
    // own file at the back: a record restored from the server reads as the same record read from the file, so that no
    // card's count passes to another card, nor a building's repair to another building.
    for (const auto list : {&MainSaveData::cardFound, &MainSaveData::buildsRepairList}) {
        FixListSizeAtTheBack(this->*list, (fresh.*list).size());
    }
    FixListSize(missionScoreList, fresh.missionScoreList.size());
}

std::string MainSaveData::GetField(std::string_view name) const {
    return FieldNamed(name).Write(*this).As<std::string>();
}

void MainSaveData::SetField(std::string_view name, std::string_view value) {
    const SaveField& field = FieldNamed(name);
    field.Read(field.Write(*this).IsArray() ? Json::Parse(value) : Json(value), *this);
}

}  // namespace game
