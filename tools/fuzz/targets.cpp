// Feeds libFuzzer's inputs to the readers of outside data: tollbrisk-fuzz TARGET CORPUS [libFuzzer's options].
// A reader may refuse its input with the error that its callers expect. Anything else is a find.

#include <fmt/core.h>

#include "engine/bundle.h"
#include "engine/files.h"
#include "game/core/save/main_save_data.h"
#include "game/core/text_asset_bundle.h"
#include "game/core/texts.h"
#include "game/startup/config/config_catalogue.h"
#include "server/database/setup.h"
#include "tests/support/temporary_folder.h"
#include "tools/driver/local_backend.h"

namespace {

// One object serves the whole run, so what a target keeps in its members carries over from one
// input to the next. `Feed` returns when the input was read or properly refused; an exception that
// leaves it ends the process and is thereby the find.
class Target {
public:
    virtual ~Target() = default;
    virtual std::vector<std::string> Samples() = 0;
    virtual void Feed(const std::string& input) = 0;
};

/// An input is a path, a line feed, and a body in which $me stands for the signed-in player.
class GatewayTarget : public Target {
public:
    std::vector<std::string> Samples() override {
        std::vector<std::string> samples{
            "/auth/sign-in\n{\"email\":\"a@b.invalid\",\"password\":\"0123456789abcdef\"}",
            "/auth/refresh\n{\"refresh_token\":\"a.b.c\"}",
            "/auth/user\n{\"metadata\":{\"display_name\":\"a\"}}",
            "/table/configs/select\n{\"columns\":[\"id\"],\"filters\":[{\"column\":\"id\",\"op\":\"gt\",\"value\":1}],"
            "\"order\":{\"column\":\"id\",\"descending\":true},\"limit\":2}",
            "/table/user_saves/"
            "upsert\n{\"row\":{\"user_id\":\"$me\",\"json_data_2\":\"{}\"},\"on_conflict\":[\"user_id\"]}",
            "/storage/tollbrisk/Png/a\n",
            "/realtime\n{\"type\":\"subscribe\",\"channel\":\"c\",\"table\":\"user_messages\"}"};
        // Makes one call for each function of the public schema, so that new functions are sampled
        // without a change here. Input parameters whose name holds user or uid get $me and the
        // others "1": f(user_id, amount) yields the path /function/f and a body with "$me" and
        // "1".
        const std::string calls = backend.Sql(
            "select string_agg(format(E'/function/%s\\n%s', proname, (select json_object_agg(name, "
            "case when name ~ 'user|uid' then '$me' else '1' end) from unnest(proargnames[1:pronargs]) name)), '|') "
            "from pg_proc where pronamespace = 'public'::regnamespace");
        for (const std::string& call : game::Split(calls, "|")) samples.push_back(call);
        return samples;
    }

    void Feed(const std::string& input) override {
        // Without a line feed `find` gives npos, which `min` turns into the size: the whole input
        // is the path and the body is empty. Otherwise the body keeps the line feed in front,
        // which JSON takes as white space.
        const size_t cut = std::min(input.find('\n'), input.size());
        const std::string path = input.substr(0, cut);
        const std::string body = game::Replace(input.substr(cut), "$me", session["user"]["id"].As<std::string>());
        if (path == "/realtime") return backend.Gateway().OpenRealtime("")->Send(body);

        const server::Response response =
            backend.Gateway().Handle({path.starts_with("/storage") ? "GET" : "POST", path,
                                      "Bearer " + session["access_token"].As<std::string>(), "", body});
        if (response.status >= 500) throw std::runtime_error("the gateway blames itself: " + response.body);
    }

private:
    // Declared before `session`, whose initializer signs up through it; members are initialized in
    // the order of declaration.
    driver::LocalBackend backend;
    const game::Json session = game::Json::Parse(
        backend.Gateway()
            .Handle({"POST", "/auth/sign-up", "", "", R"({"email":"f@f.invalid","password":"0123456789abcdef"})"})
            .body);
};

/// What is read must be written and read again as the same record.
class SaveTarget : public Target {
public:
    std::vector<std::string> Samples() override {
        return {game::MainSaveData().ToJson(), R"({"CurrentCoin":5,"CurrentElixir":"3","buildsLevelList":[1,2]})"};
    }

    void Feed(const std::string& input) override {
        game::MainSaveData save;
        // Covers the first reading alone. Once an input is accepted, an exception from writing it
        // or reading it back leaves `Feed` and is a find, like a record that differs.
        try {
            save = game::MainSaveData::FromJson(input);
        } catch (const std::exception&) {
            return;
        }
        save.FixListSizes();
        if (game::MainSaveData::FromJson(save.ToJson()) != save)
            throw std::runtime_error("the record changes when it is saved");
    }
};

class BundleTarget : public Target {
public:
    std::vector<std::string> Samples() override {
        return {engine::ReadFile(server::ShareFolder() / "storage/Bundle/special_offer_1").value(),
                engine::ReadFile(server::ShareFolder() / "storage/Bundle/textassets_1").value()};
    }

    void Feed(const std::string& input) override {
        const auto file = folder.Path() / "textassets_1";
        engine::WriteFile(file, input);
        // Only `std::runtime_error` is the expected refusal. Other exceptions, such as
        // `std::out_of_range`, pass through as finds.
        try {
            game::TextAssetBundleManager::Read(engine::Bundle(file));
        } catch (const std::runtime_error&) {
        }
    }

private:
    tests::TemporaryFolder folder;
};

/// An input is one row of the configuration table, as JSON. The loader reports a row that the reader refuses.
class ConfigTarget : public Target {
public:
    std::vector<std::string> Samples() override {
        // Rows are joined with the byte 1, which JSON text always escapes inside strings, so the
        // split cannot cut a row in two.
        return game::Split(
            driver::LocalBackend().Sql("select string_agg(to_json(configs)::text, E'\\x01') from configs"), "\x01");
    }

    void Feed(const std::string& input) override {
        std::vector<game::ConfigModel> rows;
        try {
            rows.push_back(game::FromJson<game::ConfigModel>(input));
        } catch (const std::exception&) {
            return;
        }
        // New for each input, so that no row's effect reaches the next. The date is fixed and the
        // language follows from the input's length (10 bytes give 1), so the same bytes repeat the
        // same choice.
        engine::Prefs prefs({});
        game::ConfigSaveData data;
        game::ConfigTarget target{.prefs = prefs,
                                  .data = data,
                                  .serverDateTime = game::DateTime(2030, 1, 7),
                                  .language = game::LanguageOf(static_cast<int>(input.size() % 3)),
                                  .log = [](std::string_view) {},
                                  .onVersion = [](float) {}};
        // A `std::exception` from applying the row is accepted too, so what remains to be found
        // here is mainly a crash or a hang.
        try {
            game::ApplyConfigs(rows, target);
        } catch (const std::exception&) {
        }
    }
};

std::unique_ptr<Target> Make(std::string_view name) {
    if (name == "gateway") return std::make_unique<GatewayTarget>();
    if (name == "save") return std::make_unique<SaveTarget>();
    if (name == "bundle") return std::make_unique<BundleTarget>();
    if (name == "config") return std::make_unique<ConfigTarget>();
    throw std::invalid_argument("the targets are gateway, save, bundle and config");
}

/// libFuzzer's entry points take no context.
std::unique_ptr<Target>& Chosen() {
    static std::unique_ptr<Target> target;
    return target;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    if (*argc < 3) throw std::invalid_argument("usage: tollbrisk-fuzz TARGET CORPUS [OPTION...]");
    auto target = Make((*argv)[1]);
    // The samples are written into the corpus folder before libFuzzer reads it. Numbered names
    // mean that a second start writes to the same files instead of adding more.
    for (int number = 0; const std::string& sample : target->Samples()) {
        engine::WriteFile(std::filesystem::path((*argv)[2]) / fmt::format("sample_{}", number++), sample);
    }
    Chosen() = std::move(target);

    (*argv)[1] = (*argv)[0];
    // With the line above this drops the target's name, which libFuzzer would take for a corpus
    // folder: fuzz save corpus -runs=1 becomes fuzz corpus -runs=1, and the count goes from 4 to
    // 3.
    ++*argv;
    --*argc;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, size_t size) {
    Chosen()->Feed({bytes, size});
    return 0;
}
