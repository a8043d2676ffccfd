#pragma once

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace bench {

/// The fields of /proc/PID/stat after the process's name, which may hold spaces, from the state on.
std::vector<std::string> StatFields(const std::filesystem::path& process);

/// A process as the system lists it.
struct Process {
    pid_t pid = 0;
    pid_t parent = 0;
    std::string command;
};

/// The processes running now.
std::vector<Process> Processes();

/// The postmaster of the cluster whose data folder is given, while it runs.
pid_t PostmasterOf(const std::filesystem::path& data);
/// The postmaster of the cluster whose data folder is given, and the processes that it started.
std::function<bool(const Process&)> OfCluster(const std::filesystem::path& data);

/// What threads did with the machine's cores over a stretch of time, in seconds by the scheduler's own counts: ran on
/// one, or were ready to run and waited for one.
struct CoreTime {
    double ran = 0;
    double waited = 0;

    CoreTime& operator+=(const CoreTime& other) {
        ran += other.ran;
        waited += other.waited;
        return *this;
    }
};

/// Samples the threads of the processes that each party holds, as often as asked, from its start to `Spent`. A thread
/// that starts in between counts from its start, and one that ends counts up to the last sample that saw it. The
/// sampling thread is no party's.
class CoreSampler {
public:
    using Holds = std::function<bool(const Process&)>;

    CoreSampler(std::vector<Holds> parties, std::chrono::milliseconds period);
    ~CoreSampler();
    CoreSampler(const CoreSampler&) = delete;
    CoreSampler& operator=(const CoreSampler&) = delete;

    /// Stops, and gives each party's time, in the order of the parties.
    std::vector<CoreTime> Spent();

private:
    struct Thread {
        size_t party = 0;
        CoreTime first;
        CoreTime last;
    };

    void Sample(bool starting);

    const std::vector<Holds> parties;
    std::map<pid_t, Thread> threads;
    std::atomic<pid_t> sampler = 0;
    std::atomic<bool> sampling = true;
    std::jthread thread;
};

/// The parties' time over some stretches, and the transactions carried out in them.
class CoreTally {
public:
    void Add(const std::vector<CoreTime>& spent, double transactions);

    /// Each party's time on a core and waiting for one, a transaction, in microseconds, named in the order of the
    /// parties; a party that ran less than one a transaction is left out.
    std::string Told(const std::vector<std::string>& names) const;

private:
    std::vector<CoreTime> spent;
    double transactions = 0;
};

}  // namespace bench
