#include "External/Repository/MemberData.h"

#include "External/Store/Database.h"

#include <exception>
#include <initializer_list>

namespace external::memberdata {

namespace {

domain::Entitlement entitlementFrom(const JsonObject& item)
{
    const auto charge = item.object("visitCharge");
    return domain::Entitlement(domain::VisitCharge(charge.text("fee"), charge.text("currency"), charge.text("typeCode")),
                               item.text("entitlement"), item.integer("used"), item.integer("pending"),
                               item.integer("remaining"));
}

domain::ConsumerType consumerTypeFrom(const JsonObject& profile)
{
    const auto text = profile.text("consumerType");
    if (text == "full")
        return domain::ConsumerType::full;
    if (text == "unknown")
        return domain::ConsumerType::unknown;
    profile.fail("consumerType", "\"full\" or \"unknown\"");
}

// The fields `keys` of a member record, as the store keeps them. The record is checked before it is
// copied, as copying a value nested too deeply would overflow the stack.
std::string storedText(const JsonObject& member, std::initializer_list<const char*> keys)
{
    checkJsonDepth(member.json(), member.where());
    nlohmann::json stored = nlohmann::json::object();
    for (const char* key : keys)
        stored[key] = member.json().value(key, nlohmann::json());
    return serialisedJson(stored, member.where());
}

domain::UserProfile profileFromStored(const std::string& text)
{
    // The parser's text may quote the member's details, so it is not passed on.
    nlohmann::json json;
    try {
        json = parseJson(text, "stored profile");
    } catch (const DataSourceError&) {
        throw DamagedProfileError("the stored member profile is not valid JSON");
    }
    try {
        return profileFrom(JsonObject(json, "stored profile"));
    } catch (const DataSourceError&) {
        throw DamagedProfileError("the stored member profile does not have the expected fields");
    }
}

// Stores one part of `member` in a savepoint of its own. A part that cannot be read leaves what is
// stored and is returned, so that it holds no other part back.
std::exception_ptr storePart(Database& db, const JsonObject& member, void (*store)(Database&, const JsonObject&))
{
    try {
        Transaction transaction(db);
        store(db, member);
        transaction.commit();
    } catch (const DataSourceError&) {
        return std::current_exception();
    }
    return nullptr;
}

// The first failure of the two.
std::exception_ptr storeAllocationAndVisits(Database& db, const JsonObject& member)
{
    auto allocation = storePart(db, member, &storeAllocation);
    auto visits = storePart(db, member, &storeVisits);
    return allocation ? allocation : visits;
}

} // namespace

domain::UserProfile profileFrom(const JsonObject& member)
{
    const auto p = member.object("profile");
    std::optional<domain::PaymentCard> card;
    if (const auto c = member.optionalObject("paymentCard"))
        card.emplace(c->text("cardNumber"), c->text("cardExpiry"));
    return domain::UserProfile(p.boolean("isDMCAvailable"), p.text("sourceCode"), p.text("title"), p.text("initial"),
                               p.text("forename"), p.text("surname"), p.text("email"), p.text("phoneNumber"),
                               p.text("membershipNumber"), p.optionalDate("membershipCreationDate"),
                               p.optionalDate("membershipExpiryDate"), p.optionalText("dmcBarcode"), std::move(card),
                               p.boolean("hasOfferSetId"), p.boolean("hasOnwardBilling"), consumerTypeFrom(p));
}

std::optional<domain::Allocation> allocationFrom(const JsonObject& member)
{
    const auto a = member.optionalObject("allocation");
    if (!a)
        return std::nullopt;
    return domain::Allocation(a->date("creationDate"), a->boolean("sharedMemberGuestAllowance"),
                              a->text("freeGuestsPerExperience"), entitlementFrom(a->object("guestEntitlement")),
                              entitlementFrom(a->object("memberEntitlement")), a->optionalDate("validFromDate"),
                              a->optionalDate("validToDate"));
}

std::vector<domain::Visit> visitsFrom(const JsonObject& member)
{
    std::vector<domain::Visit> out;
    for (const auto& v : member.objects("visits"))
        out.emplace_back(v.text("visitReference"), v.date("visitDate"), v.date("creationDate"), v.text("loungeCode"),
                         v.integer("totalVisitors"), v.text("memberChargeCurrency"), v.number("memberChargeFee"));
    return out;
}

std::optional<JsonObject> findMember(const nlohmann::json& members, const std::string& username)
{
    for (const auto& member : objectsOf(members, "members.json"))
        if (member.text("username") == username)
            return member;
    return std::nullopt;
}

std::exception_ptr storeMember(Database& db, const JsonObject& member, foundation::Date signedInAt)
{
    // The record as a whole and its profile are read (and checked) before anything is written.
    profileFrom(member);
    const auto stored = storedText(member, {"profile", "paymentCard"});
    Transaction transaction(db);
    db.exec("DELETE FROM member; DELETE FROM allocation; DELETE FROM visits; DELETE FROM offer_codes; "
            "DELETE FROM offer_tokens;");
    db.prepare("INSERT INTO member (id, username, signed_in_at, profile) VALUES (1, ?1, ?2, ?3)")
        .bind(1, member.text("username"))
        .bind(2, signedInAt.timeIntervalSince1970())
        .bind(3, stored)
        .run();
    auto failure = storeAllocationAndVisits(db, member);
    transaction.commit();
    return failure;
}

std::exception_ptr refreshMember(Database& db, const JsonObject& member)
{
    profileFrom(member);
    const auto stored = storedText(member, {"profile", "paymentCard"});
    Transaction transaction(db);
    db.prepare("UPDATE member SET profile = ?1 WHERE username = ?2")
        .bind(1, stored)
        .bind(2, member.text("username"))
        .run();
    auto failure = storeAllocationAndVisits(db, member);
    transaction.commit();
    return failure;
}

std::optional<SignedIn> signedIn(Database& db)
{
    auto statement = db.prepare("SELECT username, signed_in_at, profile FROM member WHERE id = 1");
    if (!statement.step())
        return std::nullopt;
    return SignedIn{statement.text(0), foundation::Date::fromTimeIntervalSince1970(statement.real(1)),
                    profileFromStored(statement.text(2))};
}

std::optional<domain::Allocation> allocation(Database& db)
{
    auto statement = db.prepare("SELECT content FROM allocation WHERE id = 1");
    if (!statement.step())
        return std::nullopt;
    const auto json = nlohmann::json::parse(statement.text(0));
    return allocationFrom(JsonObject(json, "stored allocation"));
}

void storeAllocation(Database& db, const JsonObject& member)
{
    if (!allocationFrom(member)) {
        removeAllocation(db);
        return;
    }
    const auto stored = storedText(member, {"allocation"});
    db.prepare("INSERT INTO allocation (id, content) VALUES (1, ?1) ON CONFLICT (id) DO UPDATE SET content = excluded.content")
        .bind(1, stored)
        .run();
}

void removeAllocation(Database& db)
{
    db.exec("DELETE FROM allocation");
}

std::vector<domain::Visit> visits(Database& db)
{
    auto statement = db.prepare(
        "SELECT visit_reference, visit_date, creation_date, lounge_code, total_visitors, member_charge_currency, "
        "member_charge_fee FROM visits ORDER BY position");
    std::vector<domain::Visit> out;
    while (statement.step())
        out.emplace_back(statement.text(0), foundation::Date::fromTimeIntervalSince1970(statement.real(1)),
                         foundation::Date::fromTimeIntervalSince1970(statement.real(2)), statement.text(3),
                         statement.integer(4), statement.text(5), statement.real(6));
    return out;
}

void storeVisits(Database& db, const JsonObject& member)
{
    const auto incoming = visitsFrom(member);
    Transaction transaction(db);
    removeVisits(db);
    auto insert = db.prepare(
        "INSERT INTO visits (visit_reference, visit_date, creation_date, lounge_code, total_visitors, "
        "member_charge_currency, member_charge_fee, position) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
    std::int64_t position = 0;
    for (const auto& v : incoming)
        insert.bind(1, v.visitReference()).bind(2, v.visitDate().timeIntervalSince1970())
            .bind(3, v.creationDate().timeIntervalSince1970()).bind(4, v.loungeCode()).bind(5, v.totalVisitors())
            .bind(6, v.memberChargeCurrency()).bind(7, v.memberChargeFee()).bind(8, position++).run();
    transaction.commit();
}

void removeVisits(Database& db)
{
    db.exec("DELETE FROM visits");
}

void removeAll(Database& db)
{
    std::exception_ptr first;
    for (const char* step : {"DELETE FROM member", "DELETE FROM allocation", "DELETE FROM visits",
                             "DELETE FROM offer_codes", "DELETE FROM offer_tokens"}) {
        try {
            db.exec(step);
        } catch (...) {
            if (!first)
                first = std::current_exception();
        }
    }
    if (first)
        std::rethrow_exception(first);
}

std::optional<domain::OfferCode> latestOfferCode(Database& db, const std::string& offerId)
{
    auto statement = db.prepare(
        "SELECT code, creation_date, is_synced, offer_id, offer_outlet_id, offer_token_id FROM offer_codes "
        "WHERE offer_id = ?1 ORDER BY id DESC LIMIT 1");
    statement.bind(1, offerId);
    if (!statement.step())
        return std::nullopt;
    return domain::OfferCode(statement.text(0), foundation::Date::fromTimeIntervalSince1970(statement.real(1)),
                             statement.integer(2) != 0, statement.text(3), statement.text(4), statement.integer(5));
}

domain::OfferCode storeOfferCode(Database& db, const std::string& code, const std::string& offerId,
                                 const std::string& outletId, std::int64_t tokenId, foundation::Date now)
{
    db.prepare("INSERT INTO offer_codes (code, creation_date, is_synced, offer_id, offer_outlet_id, offer_token_id) "
               "VALUES (?1, ?2, 0, ?3, ?4, ?5)")
        .bind(1, code)
        .bind(2, now.timeIntervalSince1970())
        .bind(3, offerId)
        .bind(4, outletId)
        .bind(5, tokenId)
        .run();
    return domain::OfferCode(code, now, false, offerId, outletId, tokenId);
}

void removeOfferCodes(Database& db)
{
    db.exec("DELETE FROM offer_codes");
}

void markOfferCodesSynced(Database& db)
{
    db.exec("UPDATE offer_codes SET is_synced = 1 WHERE is_synced = 0");
}

std::int64_t unusedTokenCount(Database& db)
{
    auto statement = db.prepare("SELECT count(*) FROM offer_tokens WHERE has_been_used = 0");
    statement.step();
    return statement.integer(0);
}

std::optional<domain::OfferToken> takeToken(Database& db)
{
    Transaction transaction(db);
    auto select = db.prepare(
        "SELECT token_id, device_id FROM offer_tokens WHERE has_been_used = 0 ORDER BY token_id LIMIT 1");
    if (!select.step())
        return std::nullopt;
    domain::OfferToken token(select.integer(0), select.text(1), true);
    select.reset();
    db.prepare("UPDATE offer_tokens SET has_been_used = 1 WHERE token_id = ?1").bind(1, token.tokenID()).run();
    transaction.commit();
    return token;
}

std::int64_t topUpTokens(Database& db, const nlohmann::json& pool, const std::string& deviceID, std::int64_t target)
{
    const JsonObject document(pool, "offerTokens.json");
    const auto tokens = document.objects("tokens");
    Transaction transaction(db);
    std::int64_t missing = target - unusedTokenCount(db);
    std::int64_t drawn = 0;
    auto isDrawn = db.prepare("SELECT 1 FROM drawn_tokens WHERE token_id = ?1");
    auto draw = db.prepare("INSERT INTO drawn_tokens (token_id) VALUES (?1)");
    auto keep = db.prepare("INSERT INTO offer_tokens (token_id, device_id, has_been_used) VALUES (?1, ?2, 0)");
    for (const auto& token : tokens) {
        if (drawn >= missing)
            break;
        const auto id = token.integer("tokenID");
        const auto owner = token.optionalText("deviceID");
        if (owner && *owner != deviceID)
            continue;
        isDrawn.bind(1, id);
        const bool taken = isDrawn.step();
        isDrawn.reset();
        if (taken)
            continue;
        draw.bind(1, id).run();
        keep.bind(1, id).bind(2, deviceID).run();
        ++drawn;
    }
    transaction.commit();
    return drawn;
}

bool removeTokens(Database& db)
{
    auto any = db.prepare("SELECT EXISTS(SELECT 1 FROM offer_tokens)");
    any.step();
    const bool hadTokens = any.integer(0) != 0;
    db.exec("DELETE FROM offer_tokens");
    return hadTokens;
}

} // namespace external::memberdata
