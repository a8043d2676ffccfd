/*
 * Gives each test its own PostgreSQL database by cloning a template, which is far less work than
 * migrating and seeding again. The constructor makes sure that the template exists, then copies it
 * under a random name; Sql opens a connection at first use, and the destructor drops the copy.
 * Processes that share a cluster share its templates too.
 */
#include "tools/harness/test_database.h"

#include <fmt/format.h>

#include <cstdlib>

#include "server/database/cluster.h"
#include "server/database/setup.h"

namespace harness {
namespace {

using server::Connection;

std::string ClusterUrl() {
    if (const char* shared = std::getenv(kClusterVariable); shared && *shared) return shared;
    static const std::unique_ptr<server::Cluster> own = StartThrowAwayCluster();
    return own->Url();
}

// Appends a key, so the cluster's string must be in the key=value form, not a URI.
std::string UrlOf(const std::string& database) {
    return ClusterUrl() + " dbname=" + database;
}

// Under another name first, so that a process that dies half-way leaves no template behind.
void BuildTemplate(Connection& cluster, const std::string& name, Template contents) {
    cluster.RunScript("drop database if exists unfinished with (force)");
    cluster.RunScript("create database unfinished");
    const std::string url = UrlOf("unfinished");
    server::Migrate(url, server::ShareFolder());
    if (contents == Template::Seeded) server::Seed(url, server::ShareFolder(), server::Rivals::With, kStartTime);
    // PostgreSQL refuses to rename a database that has sessions, so those of the steps above must
    // be closed by now.
    cluster.RunScript("alter database unfinished rename to " + name);
}

/// Gives the template's name. The first process to need it builds it, while the others wait.
std::string EnsureTemplate(Template contents) {
    const std::string name = contents == Template::Seeded ? "template_seeded" : "template_bare";
    Connection cluster(ClusterUrl());
    // The lock belongs to the session and so outlasts this statement. The check comes after it, so
    // that a process that waited finds the template built; it also guards the name "unfinished",
    // which both templates use.
    cluster.RunScript("select pg_advisory_lock(hashtext('tollbrisk templates'))");
    if (cluster.Run({"select from pg_database where datname = $1", {name}}).empty())
        BuildTemplate(cluster, name, contents);
    return name;
}

}  // namespace

std::unique_ptr<server::Cluster> StartThrowAwayCluster() {
    std::string folder = std::filesystem::temp_directory_path() / "tollbrisk-test-XXXXXX";
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make " + folder);
    return std::make_unique<server::Cluster>(folder, server::Cluster::Keeping::ThrowAway);
}

TestDatabase::TestDatabase(Template contents) {
    const std::string source = EnsureTemplate(contents);
    Connection cluster(ClusterUrl());
    // Without its dashes the id needs no quoting as a name: "test_" and 32 hexadecimal digits.
    name = server::FirstValue(cluster.RunScript("select 'test_' || replace(gen_random_uuid()::text, '-', '')"));
    cluster.RunScript(fmt::format("create database {} template {}", name, source));
    url = UrlOf(name);
}

TestDatabase::~TestDatabase() {
    connection.reset();
    // An exception that left a destructor would end the process, so a failed drop is only
    // reported.
    try {
        Connection(ClusterUrl()).RunScript(fmt::format("drop database {} with (force)", name));
    } catch (const server::DatabaseError& error) {
        fmt::print(stderr, "{} was not dropped: {}\n", name, error.what());
    }
}

std::string TestDatabase::Sql(const std::string& sql, Instant now) {
    if (!connection || !connection->IsUsable()) connection = std::make_unique<Connection>(url);
    // False keeps the setting for the session, so it still holds in the next statement; setting it
    // on each call stops an earlier call's time from lingering.
    connection->Run({"select set_config('app.now', $1, false)", {server::ClockSetting(now)}});
    return server::FirstValue(connection->RunScript(sql));
}

}  // namespace harness
