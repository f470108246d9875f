// Builds the diary database template at build time:
//   make_template <output.fdb> <schema.sql> <help.html> <mood.gif> <weather.gif>
// Runs the statements of the schema in order, binding :help_page to the help
// page's text and :mood_picture, :weather_picture to the pictures' bytes.
// The file is built beside the output and renamed over it when complete.

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>

namespace {

// A value for one named SQL parameter. isText picks a text binding; otherwise the bytes are bound
// as a blob.
struct Parameter {
    std::string bytes;
    bool isText;
};

std::string readWhole(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    // The file is read in binary mode so that picture bytes pass through unchanged.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void check(sqlite3* db, int rc, const std::string& what)
{
    // SQLITE_DONE also passes, so a finished sqlite3_step is not an error. SQLITE_ROW does not
    // pass, so a schema statement that yields rows stops the build.
    if (rc != SQLITE_OK && rc != SQLITE_DONE)
        throw std::runtime_error(what + ": " + sqlite3_errmsg(db));
}

void bindParameters(sqlite3* db, sqlite3_stmt* statement, const std::map<std::string, Parameter>& parameters)
{
    for (int i = 1; i <= sqlite3_bind_parameter_count(statement); ++i) {
        const char* name = sqlite3_bind_parameter_name(statement, i);
        // Names come back with their ':' prefix, which is why the keys are written as ":help_page"
        // and so on. An unnamed ? parameter, or a name not in the map, throws.
        const auto found = name ? parameters.find(name) : parameters.end();
        if (found == parameters.end())
            throw std::runtime_error(std::string("unknown parameter ") + (name ? name : "?"));
        const Parameter& value = found->second;
        const int size = static_cast<int>(value.bytes.size());
        // SQLITE_STATIC binds without copying, so the map's strings must outlive the step. They
        // do, because they live until main returns.
        check(db,
              value.isText ? sqlite3_bind_text(statement, i, value.bytes.data(), size, SQLITE_STATIC)
                           : sqlite3_bind_blob(statement, i, value.bytes.data(), size, SQLITE_STATIC),
              std::string("binding ") + name);
    }
}

void runScript(sqlite3* db, const std::string& script, const std::map<std::string, Parameter>& parameters)
{
    const char* next = script.c_str();
    while (*next) {
        sqlite3_stmt* statement = nullptr;
        // prepare_v2 compiles one statement and moves next past it, so the loop walks the script
        // one statement at a time.
        check(db, sqlite3_prepare_v2(db, next, -1, &statement, &next), "schema");
        if (!statement)
            continue;  // only blanks or comments were left
        try {
            bindParameters(db, statement, parameters);
            // The statement's own text is used as the error label, so a failure names the
            // statement that caused it.
            check(db, sqlite3_step(statement), sqlite3_sql(statement));
        } catch (...) {
            sqlite3_finalize(statement);
            throw;
        }
        sqlite3_finalize(statement);
    }
}

void buildTemplate(const std::filesystem::path& file, const std::string& schema,
                   const std::map<std::string, Parameter>& parameters)
{
    // A file left behind by a failed build is removed first, so the schema always runs on an empty
    // database.
    std::filesystem::remove(file);
    sqlite3* db = nullptr;
    const int opened = sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    try {
        check(db, opened, "open " + file.string());
        // In DELETE journal mode, no journal file is left beside the finished template.
        check(db, sqlite3_exec(db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr), "journal mode");
        // All statements run in one transaction. On a throw, the connection is closed without
        // COMMIT, so nothing is committed.
        check(db, sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), "begin");
        runScript(db, schema, parameters);
        check(db, sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), "commit");
        // VACUUM compacts the file and runs after COMMIT, because it cannot run inside a
        // transaction.
        check(db, sqlite3_exec(db, "VACUUM", nullptr, nullptr, nullptr), "vacuum");
    } catch (...) {
        sqlite3_close(db);
        throw;
    }
    // A failed close also throws, so the rename in main does not happen.
    check(db, sqlite3_close(db), "close");
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s output.fdb schema.sql help.html mood.gif weather.gif\n", argv[0]);
        return 2;
    }
    try {
        const std::filesystem::path output = argv[1];
        const std::map<std::string, Parameter> parameters = {
            {":help_page", {readWhole(argv[3]), true}},
            {":mood_picture", {readWhole(argv[4]), false}},
            {":weather_picture", {readWhole(argv[5]), false}},
        };
        // E.g. template.fdb is built as template.fdb.building and renamed only after buildTemplate
        // returns, so the output path never holds a half-built file.
        std::filesystem::path building = output;
        building += ".building";
        buildTemplate(building, readWhole(argv[2]), parameters);
        std::filesystem::rename(building, output);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_template: %s\n", error.what());
        return 1;
    }
    return 0;
}
