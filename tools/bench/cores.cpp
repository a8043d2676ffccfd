#include "tools/bench/cores.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

namespace bench {
namespace {

bool IsNumber(const std::string& name) {
    return !name.empty() &&
           std::ranges::all_of(name, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

/// Calls `each` with the path of each entry of a folder of /proc, which its process may end while it is read.
template <class Each>
void ForEachEntry(const std::filesystem::path& folder, Each&& each) {
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (IsNumber(entry->path().filename())) each(entry->path());
    }
}

/// A thread's time on a core and waiting for one, as its scheduler counts them; none for a thread that has ended.
std::optional<CoreTime> ThreadTime(const std::filesystem::path& task) {
    std::ifstream schedstat(task / "schedstat");
    double ran = 0, waited = 0;
    if (!(schedstat >> ran >> waited)) return std::nullopt;
    constexpr double kNanoseconds = 1e9;
    return CoreTime{.ran = ran / kNanoseconds, .waited = waited / kNanoseconds};
}

}  // namespace

std::vector<std::string> StatFields(const std::filesystem::path& process) {
    // The file is one line. A process that ends between the file's opening and its reading fails the read, which a
    // line's extraction takes as the stream's failure and a plain read of its buffer throws.
    std::ifstream stat(process / "stat");
    std::string text;
    std::getline(stat, text);
    const size_t after = text.rfind(')');
    if (after == std::string::npos) return {};
    std::istringstream in(text.substr(after + 2));
    std::vector<std::string> fields;
    for (std::string field; in >> field;) fields.push_back(std::move(field));
    return fields;
}

std::vector<Process> Processes() {
    std::vector<Process> processes;
    ForEachEntry("/proc", [&processes](const std::filesystem::path& process) {
        const std::vector<std::string> fields = StatFields(process);
        // A process that ended as it was listed.
        if (fields.size() < 2) return;
        std::ifstream comm(process / "comm");
        std::string command;
        std::getline(comm, command);
        processes.push_back(
            {.pid = std::stoi(process.filename()), .parent = std::stoi(fields[1]), .command = std::move(command)});
    });
    return processes;
}

pid_t PostmasterOf(const std::filesystem::path& data) {
    pid_t postmaster = 0;
    std::ifstream(data / "postmaster.pid") >> postmaster;
    return postmaster;
}

std::function<bool(const Process&)> OfCluster(const std::filesystem::path& data) {
    const pid_t postmaster = PostmasterOf(data);
    return [postmaster](const Process& process) {
        return postmaster != 0 && (process.pid == postmaster || process.parent == postmaster);
    };
}

CoreSampler::CoreSampler(std::vector<Holds> parties, std::chrono::milliseconds period) : parties(std::move(parties)) {
    Sample(true);
    thread = std::jthread([this, period] {
        sampler = gettid();
        while (sampling) {
            std::this_thread::sleep_for(period);
            Sample(false);
        }
    });
}

CoreSampler::~CoreSampler() {
    sampling = false;
}

std::vector<CoreTime> CoreSampler::Spent() {
    sampling = false;
    if (thread.joinable()) thread.join();
    Sample(false);
    std::vector<CoreTime> spent(parties.size());
    for (const auto& [id, sampled] : threads) {
        spent[sampled.party] +=
            {.ran = sampled.last.ran - sampled.first.ran, .waited = sampled.last.waited - sampled.first.waited};
    }
    return spent;
}

void CoreSampler::Sample(bool starting) {
    for (const Process& process : Processes()) {
        const auto party = std::ranges::find_if(parties, [&process](const Holds& holds) { return holds(process); });
        if (party == parties.end()) continue;
        ForEachEntry(fmt::format("/proc/{}/task", process.pid), [&](const std::filesystem::path& task) {
            const pid_t id = std::stoi(task.filename());
            if (id == sampler) return;
            const std::optional<CoreTime> time = ThreadTime(task);
            if (!time) return;
            const auto [known, isNew] = threads.try_emplace(id);
            if (isNew) {
                known->second.party = static_cast<size_t>(party - parties.begin());
                // One that started since the first sample counts from its start.
                if (starting) known->second.first = *time;
            }
            known->second.last = *time;
        });
    }
}

void CoreTally::Add(const std::vector<CoreTime>& more, double done) {
    spent.resize(std::max(spent.size(), more.size()));
    for (size_t party = 0; party < more.size(); ++party) spent[party] += more[party];
    transactions += done;
}

std::string CoreTally::Told(const std::vector<std::string>& names) const {
    constexpr double kMicroseconds = 1e6;
    const double each = std::max(transactions, 1.0);
    std::vector<std::string> told;
    for (size_t party = 0; party < std::min(names.size(), spent.size()); ++party) {
        if (spent[party].ran / each * kMicroseconds < 0.5) continue;
        told.push_back(fmt::format("{} {:.0f} and {:.0f}", names[party], spent[party].ran / each * kMicroseconds,
                                   spent[party].waited / each * kMicroseconds));
    }
    return fmt::format("{} µs", fmt::join(told, ", "));
}

}  // namespace bench
