#include "External/Store/Salvage.h"

#include "External/Store/Database.h"
#include "External/Store/Schema.h"

#include <cctype>

namespace external {

namespace {

// A read-only address of `file`, so that nothing is ever written to the damaged store, not even
// the checkpoint a last connection makes when it closes.
std::string readOnlyURI(const std::filesystem::path& file)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const unsigned char c : file.string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        }
    }
    return uri + "?mode=ro";
}

// Detaches the damaged store however the copy ends.
class Attached {
public:
    Attached(Database& db, const std::filesystem::path& file) : db_(db)
    {
        db_.prepare("ATTACH DATABASE ?1 AS damaged").bind(1, readOnlyURI(file)).run();
    }
    ~Attached()
    {
        try {
            db_.exec("DETACH DATABASE damaged");
        } catch (const StoreError&) {
            // The connection closes soon after; the attachment goes with it.
        }
    }
    Attached(const Attached&) = delete;
    Attached& operator=(const Attached&) = delete;

private:
    Database& db_;
};

// Table names here are our own constants, never outside text.
bool copyTable(Database& db, const std::string& table, const std::string& where = {})
{
    try {
        auto check = db.prepare("PRAGMA damaged.quick_check(" + table + ")");
        if (!check.step() || check.text(0) != "ok")
            return false;
        check.reset();
        Transaction transaction(db);
        db.exec(("INSERT INTO main." + table + " SELECT * FROM damaged." + table + where).c_str());
        transaction.commit();
        return true;
    } catch (const StoreError&) {
        return false;
    }
}

} // namespace

Salvage salvageMemberData(Database& fresh, const std::filesystem::path& damaged)
{
    Salvage salvage;
    try {
        const Attached attached(fresh, damaged);
        auto version = fresh.prepare("PRAGMA damaged.user_version");
        if (!version.step() || version.integer(0) != currentSchemaVersion()) {
            salvage.lost = "nothing was kept: the damaged store has another schema version";
            return salvage;
        }
        version.reset();
        Transaction transaction(fresh);
        const bool hasMember = copyTable(fresh, "member");
        if (hasMember) {
            salvage.kept.push_back("member");
            for (const char* table : {"allocation", "visits", "offer_codes", "offer_tokens"}) {
                if (copyTable(fresh, table))
                    salvage.kept.push_back(table);
                else
                    salvage.lost += std::string(salvage.lost.empty() ? "" : ", ") + table;
            }
            if (!salvage.lost.empty())
                salvage.lost = "not kept, being damaged: " + salvage.lost;
        } else {
            salvage.lost = "the member's profile is damaged, so the member signs in again, which fetches the "
                           "rest of their data anew";
        }
        if (copyTable(fresh, "drawn_tokens"))
            salvage.kept.push_back("drawn_tokens");
        else
            salvage.lost += std::string(salvage.lost.empty() ? "" : "; ") + "the record of drawn pool tokens is damaged";
        if (copyTable(fresh, "meta", " WHERE key = 'username'"))
            salvage.kept.push_back("username");
        transaction.commit();
    } catch (const StoreError& error) {
        // The list of tables itself is damaged: no table can be found in it safely.
        salvage.kept.clear();
        salvage.lost = std::string("nothing was kept: the damaged store cannot be read (") + error.what() + ")";
    }
    return salvage;
}

} // namespace external
