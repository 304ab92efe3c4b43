#!/usr/bin/env python3
"""Builds the bundled data set and its "latest" variant from airports.json.

Standard library only. The output is deterministic: the same inputs give byte-identical files,
so the committed data sets can be checked by running this again and comparing.

    python3 External/SampleData/generate.py            # writes bundled/ and latest/ beside it
    python3 External/SampleData/generate.py --out DIR  # writes DIR/bundled and DIR/latest

Password hashes come from member_hashes.json (made by the external_hash_password tool); the
passwords themselves are only in External/README.md.
"""

import argparse
import json
import os
import random
import shutil
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
SEED = 20240611
FORMAT = 1

FACILITIES = ["DISABLE", "CNN", "TV", "INTERNT", "NOSMOKE", "REFRESH", "NODMC", "AIRCON", "SHOWER",
              "ALCOHOL", "NEWSMAG", "FLTINFO", "TEL", "CONF", "DMC", "FAX", "WIFI"]
CATEGORIES = ["Retail", "Spa", "Dining"]

LOUNGE_WORDS = ["Horizon", "Aurora", "Meridian", "Skyline", "Compass", "Atlas", "Zenith", "Harbour",
                "Summit", "Voyager", "Oasis", "Cirrus", "Solstice", "Lantern", "Polaris", "Monarch"]
LOUNGE_KINDS = ["Lounge", "Club Lounge", "Executive Lounge", "Business Lounge", "Premium Lounge"]
SHOP_WORDS = {
    "Retail": ["Travel Essentials", "Duty Free Gallery", "Book Nook", "Tech Corner", "Fashion Avenue",
               "Sweet Souvenirs"],
    "Spa": ["Serenity Spa", "Express Massage", "Calm Minutes", "Revive Beauty Bar", "Nail Studio"],
    "Dining": ["Runway Grill", "Noodle Bar", "Harbour Coffee", "Garden Bistro", "Wine & Tapas",
               "Sushi Gate"],
}
OFFER_TITLES = {
    "Retail": ["10% off all purchases", "15% off travel accessories", "Free gift with any purchase"],
    "Spa": ["20% off any treatment", "Free 10-minute neck massage", "15% off manicures"],
    "Dining": ["Free drink with any main course", "10% off your bill", "Complimentary dessert"],
}
CURRENCIES = ["GBP", "EUR", "USD"]

PAGES = {
    "privacyPolicy": ("site", "/{language}/privacy-policy"),
    "termsOfUse": ("site", "/{language}/terms-of-use"),
    "conditionOfUse": ("site", "/{language}/conditions-of-use"),
    "join": ("registration", "/{language}/join"),
    "register": ("registration", "/{language}/register"),
    "forgotLoginDetials": ("site", "/{language}/account/forgot-login-details"),
    "expiredDMC": ("site", "/{language}/account/membership-renewal"),
    "expiredCard": ("site", "/{language}/account/payment-card"),
    "dashboard": ("site", "/{language}/account/dashboard"),
}


# ---------------------------------------------------------------- pictures (PNG, stdlib only)

def png(width, height, pixel):
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(pixel(x, y))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9))
            + chunk(b"IEND", b""))


def picture(rng, base, accent, width=240, height=160):
    """A soft vertical gradient with a few circles: small, and different for every seed."""
    circles = [(rng.randrange(width), rng.randrange(height), rng.randrange(18, 60)) for _ in range(3)]

    def pixel(x, y):
        t = y / (height - 1)
        colour = [int(base[i] * (1 - t) + accent[i] * t) for i in range(3)]
        for cx, cy, r in circles:
            if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                colour = [min(255, c + 40) for c in colour]
        return bytes(colour)

    return png(width, height, pixel)


PALETTES = {
    "lounges": ((28, 52, 84), (188, 160, 112)),
    "Retail": ((64, 30, 80), (230, 170, 200)),
    "Spa": ((20, 80, 72), (190, 230, 210)),
    "Dining": ((90, 40, 20), (240, 200, 140)),
}


def write_pictures(root, rng):
    names = {"lounges": [], "Retail": [], "Spa": [], "Dining": []}
    for group, count in (("lounges", 12), ("Retail", 4), ("Spa", 4), ("Dining", 4)):
        folder = "lounges" if group == "lounges" else "offers"
        os.makedirs(os.path.join(root, "pictures", folder), exist_ok=True)
        for i in range(count):
            rel = f"{folder}/{group.lower()}-{i + 1:02d}.png"
            base, accent = PALETTES[group]
            with open(os.path.join(root, "pictures", rel), "wb") as f:
                f.write(picture(rng, base, accent))
            names[group].append(rel)
    return names


# ---------------------------------------------------------------- the data set

def iso(year, month, day, hour=0, minute=0):
    return f"{year:04d}-{month:02d}-{day:02d}T{hour:02d}:{minute:02d}:00Z"


def build(airports, hashes, rng, pictures):
    data = {}
    data["airports"] = [{"code": a["code"], "name": a["name"], "city": a["city"], "country": a["country"]}
                        for a in airports]

    terminals, lounges, outlets, offers, outlet_offers, offer_images = [], [], [], [], [], []
    offer_number = 0
    outlet_number = 0
    for a in airports:
        large = a["type"] == "large_airport"
        if large:
            terminal_count = rng.randint(1, 5)
            lounge_count = rng.randint(2, 6)
        else:
            has_lounges = rng.random() < 0.3
            terminal_count = rng.randint(0, 2) if has_lounges else (1 if rng.random() < 0.1 else 0)
            lounge_count = rng.randint(1, 2) if has_lounges else 0
        codes = []
        for t in range(terminal_count):
            code = f"{a['code']}-T{t + 1}"
            codes.append(code)
            terminals.append({"code": code, "name": f"Terminal {t + 1}", "airportCode": a["code"]})
        for n in range(lounge_count):
            terminal = rng.choice(codes) if codes and rng.random() < 0.85 else None
            word = rng.choice(LOUNGE_WORDS)
            kind = rng.choice(LOUNGE_KINDS)
            facilities = sorted(rng.sample(FACILITIES, rng.randint(3, 9)), key=FACILITIES.index)
            images = []
            if rng.random() < 0.1:
                images.append({"url": None, "sortOrder": 0})
            for s in range(rng.randint(1, 3)):
                images.append({"url": rng.choice(pictures["lounges"]), "sortOrder": s + 1})
            opening = rng.choice(["05:00 - 22:00 daily", "Open 24 hours", "06:00 - 23:30 daily",
                                  "04:30 - 21:00 Monday to Friday; 06:00 - 20:00 weekends"])
            where = "airside" if rng.random() < 0.8 else "landside"
            terminal_text = f" in {terminal.split('-')[-1].replace('T', 'Terminal ')}" if terminal else ""
            lounges.append({
                "code": f"{a['code']}{n + 1:02d}",
                "name": f"{word} {kind}",
                "airportCode": a["code"],
                "terminalCode": terminal,
                "location": f"Located {where}{terminal_text}, after security, follow signs to {word} {kind}.",
                "conditions": " - ".join(rng.sample([
                    "Maximum stay 3 hours", "Children under 2 enter free", "Smart casual dress code",
                    "Access may be restricted at busy times", "Valid boarding pass required",
                    "Guests must be accompanied by the member"], rng.randint(2, 4))),
                "additionalInformation": rng.choice([
                    "Shower facilities available on request.", "Quiet zone with reclining chairs.",
                    "Children's play area available.", "Complimentary snacks and soft drinks.", ""]),
                "openingHours": opening,
                "facilities": facilities,
                "images": images,
            })
        if large or rng.random() < 0.05:
            for _ in range(rng.randint(2, 7) if large else 1):
                category = rng.choice(CATEGORIES) if rng.random() > 0.06 else "Unknown"
                shops = SHOP_WORDS.get(category, ["Information Desk"])
                outlet_number += 1
                offer_number += 1
                outlet_id = f"OUT{outlet_number:05d}"
                offer_id = f"OFF{offer_number:05d}"
                terminal = rng.choice(codes) if codes and rng.random() < 0.9 else None
                outlets.append({
                    "outletId": outlet_id,
                    "offerOutletId": str(100 + outlet_number),
                    "name": rng.choice(shops),
                    "cgTerminalCode": terminal,
                    "airportCode": a["code"],
                    "openingHoursDescription": rng.choice(["06:00 - 22:00", "Open 24 hours", "05:30 - 21:30"]),
                    "outletDirections": rng.choice(["After security, turn left at the main concourse.",
                                                    "Near gate B12, opposite the pharmacy.",
                                                    "On the upper level of the departure hall."]),
                    "nearestGate": rng.choice(["A3", "B12", "C7", "D1", "Gate 22", ""]),
                })
                title = rng.choice(OFFER_TITLES.get(category, ["Special offer"]))
                start_year = rng.choice([2023, 2024])
                offers.append({
                    "offerId": offer_id,
                    "offerTitle": title,
                    "offerDescription": f"{title} when you show your redemption code at the till.",
                    "policies": rng.sample(["Cannot be combined with other offers", "One use per visit",
                                            "Excludes tobacco and alcohol", "Subject to availability"],
                                           rng.randint(1, 3)),
                    "type": str(rng.randint(1, 9)),
                    "redemptionInstructions": ["Generate your code in the app.",
                                               "Show the code to a member of staff before paying."],
                    "lastUnpublishedDate": "",
                    "discountPercent": rng.choice([0, 10, 15, 20]),
                    "category": category,
                    "startDate": iso(start_year, 1, 1),
                    "endDate": iso(2030, 12, 31, 23, 59),
                    "isPublished": True,
                })
                outlet_offers.append({"outletId": outlet_id, "offerId": offer_id, "isActive": True})
                group = category if category in pictures else "Retail"
                for p in range(rng.randint(1, 2)):
                    offer_images.append({"imageId": f"{offer_id}-IMG{p + 1}",
                                         "url": rng.choice(pictures[group]),
                                         "offerId": offer_id, "displayPriority": p})

    data["terminals"] = terminals
    data["lounges"] = lounges
    data["outlets"] = outlets
    data["offers"] = offers
    data["outletOffers"] = outlet_offers
    data["offerImages"] = offer_images
    data["offerSets"] = [{"offerSetId": "SET-GOLD", "isActive": True, "name": "Gold members"},
                         {"offerSetId": "SET-TRAVEL", "isActive": False, "name": "Travel partners"}]
    data["offerSetOffers"] = [{"offerSetId": "SET-GOLD", "offerId": o["offerId"]} for o in offers[::5]]
    data["languages"] = [{"code": "en", "name": "English"}, {"code": "de", "name": "Deutsch"}]
    data["webPages"] = {k: {"base": base, "path": path} for k, (base, path) in PAGES.items()}
    data["offerTokens"] = {"tokens": [{"tokenID": 700000 + i, "deviceID": None} for i in range(4000)]}
    data["passTemplate"] = {
        "formatVersion": 1,
        "passTypeIdentifier": "pass.example.lounge-membership",
        "teamIdentifier": "LOUNGEDEMO",
        "organizationName": "Lounge Programme",
        "logoText": "Lounge Programme",
        "description": "Digital membership card",
        "barcodeFormat": "PKBarcodeFormatQR",
        "barcodeEncoding": "iso-8859-1",
        "backgroundColor": "rgb(20, 38, 64)",
        "foregroundColor": "rgb(255, 255, 255)",
        "labelColor": "rgb(188, 160, 112)",
    }
    data["members"] = members(hashes, lounges, rng)
    data["faq"] = faqs()
    return data


def entitlement(fee, currency, type_code, text, used, pending, remaining):
    return {"visitCharge": {"fee": fee, "currency": currency, "typeCode": type_code},
            "entitlement": text, "used": used, "pending": pending, "remaining": remaining}


UNLIMITED = 9223372036854775807


def visits(rng, lounges, years, per_year, prefix):
    chosen = []
    for year in years:
        for i in range(per_year):
            lounge = rng.choice(lounges)
            month, day = rng.randint(1, 12), rng.randint(1, 28)
            visitors = rng.randint(1, 3)
            chosen.append({
                "visitReference": f"{prefix}{year}{i + 1:03d}",
                "visitDate": iso(year, month, day, rng.randint(5, 21), rng.choice([0, 15, 30, 45])),
                "creationDate": iso(year, month, min(28, day + 1), 3),
                "loungeCode": lounge["code"],
                "totalVisitors": visitors,
                "memberChargeCurrency": "GBP",
                "memberChargeFee": 0.0 if visitors == 1 else round(27.5 * (visitors - 1), 2),
            })
    return chosen


def allocation(created, shared, free_guests, member, guest, valid):
    """An allocation; `member` and `guest` are entitlement() arguments, `valid` is (from, to)."""
    return {"creationDate": created, "sharedMemberGuestAllowance": shared, "freeGuestsPerExperience": free_guests,
            "memberEntitlement": entitlement(*member), "guestEntitlement": entitlement(*guest),
            "validFromDate": valid[0], "validToDate": valid[1]}


def members(hashes, lounges, rng):
    def hashed(name):
        if name not in hashes:
            sys.exit(f"generate.py: member_hashes.json has no hash for {name}")
        return hashes[name]

    def member(number, username, offer_set, person, membership, flags, card, allocated, visit_plan):
        """`number` makes the membership number and barcode; `person` is (source, title, forename,
        surname, email, phone), `membership` (from, to), `flags` (digital card, offer set,
        onward billing, consumer type), `card` (last four digits, expiry), `visit_plan` (years,
        visits a year, reference prefix)."""
        source, title, forename, surname, email, phone = person
        dmc, has_offer_set, onward_billing, consumer = flags
        membership_number = f"4410 2201 7781 {number:04d}"
        return {
            "username": username,
            "passwordHash": hashed(username),
            "offerSetId": offer_set,
            "profile": {
                "isDMCAvailable": dmc, "sourceCode": source, "title": title, "initial": forename[0],
                "forename": forename, "surname": surname, "email": email,
                "phoneNumber": phone, "membershipNumber": membership_number,
                "membershipCreationDate": membership[0], "membershipExpiryDate": membership[1],
                "dmcBarcode": "LP" + membership_number.replace(" ", ""), "hasOfferSetId": has_offer_set,
                "hasOnwardBilling": onward_billing, "consumerType": consumer,
            },
            "paymentCard": {"cardNumber": "**** **** **** " + card[0], "cardExpiry": card[1]},
            "allocation": allocated,
            "visits": visits(rng, lounges, *visit_plan),
        }

    # In this order: each draws its visits from `rng`.
    full = member(
        1, "demo.full", "SET-GOLD", ("WEB", "Ms", "Amélie", "Hartmann", "amelie.hartmann@example.com", "+44 20 7946 0101"),
        (iso(2019, 3, 14, 9, 30), iso(2030, 3, 31, 23, 59)), (True, True, False, "full"), ("4242", "08/29"),
        allocation(iso(2024, 6, 1, 8), False, "1", ("27.50", "GBP", "FIXS", "Member visits", 4, 1, 7),
                   ("27.50", "GBP", "FIXS", "Guest visits", 2, 0, 4), (iso(2024, 4, 1), iso(2030, 3, 31, 23, 59))),
        (range(2019, 2025), 4, "VF"))
    expired = member(
        2, "demo.expired", None, ("APP", "Mr", "Jonas", "Berg", "jonas.berg@example.com", "+49 30 901820"),
        (iso(2020, 1, 10), iso(2023, 1, 31, 23, 59)), (True, False, False, "full"), ("1881", "11/28"),
        allocation(iso(2022, 12, 1, 8), True, "0", ("32.00", "EUR", "FIXS", "Shared visits", 10, 0, 2),
                   ("32.00", "EUR", "FIXS", "Shared visits", 0, 0, 0), (iso(2022, 2, 1), iso(2023, 1, 31, 23, 59))),
        (range(2020, 2023), 3, "VE"))
    card_expired = member(
        3, "demo.cardexpired", None, ("WEB", "Dr", "Rosa", "Lindqvist", "rosa.lindqvist@example.com", ""),
        (iso(2021, 5, 2), iso(2031, 5, 31, 23, 59)), (False, False, True, "unknown"), ("0005", "03/22"),
        allocation(iso(2024, 5, 20, 8), False, "2", ("0.00", "USD", "NONE", "Unlimited visits", 12, 0, UNLIMITED),
                   ("25.00", "USD", "FIXS", "Guest visits", 1, 1, 3), (None, None)),
        (range(2022, 2025), 2, "VC"))
    onward = member(
        4, "demo.onward", None, ("WEB", "Mr", "Daniel", "Okafor", "daniel.okafor@example.com", "+44 161 496 0404"),
        (iso(2021, 9, 1), iso(2031, 8, 31, 23, 59)), (True, False, True, "full"), ("7310", "04/30"),
        allocation(iso(2024, 6, 1, 8), False, "1", ("0.00", "GBP", "NONE", "Member visits", 3, 0, 9),
                   ("0.00", "GBP", "NONE", "Guest visits", 1, 0, 2), (iso(2024, 1, 1), iso(2031, 8, 31, 23, 59))),
        (range(2023, 2025), 3, "VO"))
    return [full, expired, card_expired, onward]


FAQ = {
    "en": [
        ("GENERAL", "General", [
            ("What is the programme?", "Membership gives you access to airport lounges and to offers at airport shops, spas and restaurants."),
            ("Where can I use my membership?", "At every lounge and outlet listed in the app for an airport."),
        ]),
        ("CARD", "Digital membership card", [
            ("How do I show my card?", "Open the Card tab and show the QR side to the lounge staff."),
            ("My card has expired. What now?", "Renew your membership at https://www.veltora.example/en/account/membership-renewal; the new card appears after your next sign-in."),
        ]),
        ("OFFERS", "Offers", [
            ("How do I redeem an offer?", "Open the offer, generate your code and show it before you pay."),
            ("How long is a code valid?", "A code is shown again for 24 hours; after that a new code is generated."),
        ]),
        ("ACCOUNT", "Account and visits", [
            ("Where do I see my visits?", "Your visit history is on the Account tab, grouped by year."),
            ("How do I change my language?", "Choose a language on the Account tab; data is refreshed in that language."),
        ]),
    ],
    "de": [
        ("GENERAL", "Allgemein", [
            ("Was ist das Programm?", "Die Mitgliedschaft gibt Ihnen Zugang zu Flughafen-Lounges und zu Angeboten in Geschäften, Spas und Restaurants am Flughafen."),
            ("Wo kann ich meine Mitgliedschaft nutzen?", "In jeder Lounge und jedem Geschäft, das die App für einen Flughafen anzeigt."),
        ]),
        ("CARD", "Digitale Mitgliedskarte", [
            ("Wie zeige ich meine Karte?", "Öffnen Sie den Tab Karte und zeigen Sie die QR-Seite dem Lounge-Personal."),
            ("Meine Karte ist abgelaufen. Was nun?", "Verlängern Sie Ihre Mitgliedschaft unter https://www.veltora.example/de/account/membership-renewal; die neue Karte erscheint nach der nächsten Anmeldung."),
        ]),
        ("OFFERS", "Angebote", [
            ("Wie löse ich ein Angebot ein?", "Öffnen Sie das Angebot, erzeugen Sie Ihren Code und zeigen Sie ihn vor dem Bezahlen."),
            ("Wie lange gilt ein Code?", "Ein Code wird 24 Stunden lang erneut angezeigt; danach wird ein neuer erzeugt."),
        ]),
        ("ACCOUNT", "Konto und Besuche", [
            ("Wo sehe ich meine Besuche?", "Ihren Besuchsverlauf finden Sie im Tab Konto, nach Jahren geordnet."),
            ("Wie ändere ich die Sprache?", "Wählen Sie im Tab Konto eine Sprache; die Daten werden in dieser Sprache aktualisiert."),
        ]),
    ],
}


def faqs():
    out = {}
    for language, categories in FAQ.items():
        cats, items = [], []
        for c_index, (code, title, entries) in enumerate(categories):
            cats.append({"code": code, "title": title, "sortOrder": c_index + 1})
            for i_index, (question, answer) in enumerate(entries):
                items.append({"question": question, "answer": answer, "categoryCode": code,
                              "sortOrder": i_index + 1})
        out[language] = {"categories": cats, "items": items}
    return out


def make_latest(data, rng):
    """The data the service would deliver a little later: some lounges renamed, added and
    closed, an offer withdrawn and one added, a new visit and one more question."""
    latest = json.loads(json.dumps(data))
    lounges = latest["lounges"]
    for lounge in lounges[::40]:
        lounge["name"] = lounge["name"] + " (renovated)"
        lounge["openingHours"] = "Open 24 hours"
    closed = {l["code"] for l in lounges[5::97]}
    latest["lounges"] = [l for l in lounges if l["code"] not in closed]
    by_airport = {}
    for l in latest["lounges"]:
        by_airport.setdefault(l["airportCode"], []).append(l)
    for code in ("LHR", "JFK", "FRA", "SIN"):
        existing = by_airport.get(code, [])
        latest["lounges"].append({
            "code": f"{code}99", "name": "Polaris Sky Lounge", "airportCode": code,
            "terminalCode": existing[0]["terminalCode"] if existing else None,
            "location": "Airside, on the mezzanine above the main departure hall.",
            "conditions": "Maximum stay 3 hours - Valid boarding pass required",
            "additionalInformation": "Opened this season.", "openingHours": "05:00 - 23:00 daily",
            "facilities": ["DISABLE", "AIRCON", "SHOWER", "WIFI"],
            "images": [{"url": "lounges/lounges-01.png", "sortOrder": 1}],
        })
    withdrawn = latest["offers"][3]["offerId"]
    latest["offers"] = [o for o in latest["offers"] if o["offerId"] != withdrawn]
    latest["outletOffers"] = [o for o in latest["outletOffers"] if o["offerId"] != withdrawn]
    latest["offerImages"] = [o for o in latest["offerImages"] if o["offerId"] != withdrawn]
    latest["offerSetOffers"] = [o for o in latest["offerSetOffers"] if o["offerId"] != withdrawn]
    for offer in latest["offers"][::25]:
        offer["offerTitle"] = offer["offerTitle"].replace("10%", "12%")
    full = latest["members"][0]
    full["visits"].append({
        "visitReference": "VF2025001", "visitDate": iso(2025, 2, 3, 7, 45), "creationDate": iso(2025, 2, 4, 3),
        "loungeCode": latest["lounges"][0]["code"], "totalVisitors": 2, "memberChargeCurrency": "GBP",
        "memberChargeFee": 27.5})
    full["allocation"]["memberEntitlement"]["used"] += 1
    full["allocation"]["memberEntitlement"]["remaining"] -= 1
    for language, question, answer in (
            ("en", "Can I bring guests?", "Yes, within the guest allowance shown on the Account tab."),
            ("de", "Kann ich Gäste mitbringen?", "Ja, im Rahmen des Gästekontingents im Tab Konto.")):
        items = latest["faq"][language]["items"]
        items.append({"question": question, "answer": answer, "categoryCode": "GENERAL", "sortOrder": 3})
    return latest


DOCUMENTS = ["airports", "terminals", "lounges", "outlets", "offers", "outletOffers", "offerImages",
             "offerSets", "offerSetOffers", "languages", "webPages", "members", "offerTokens", "passTemplate"]


def write_source(root, data, name, version, picture_seed):
    if os.path.exists(root):
        shutil.rmtree(root)
    os.makedirs(os.path.join(root, "faq"))
    write_pictures(root, random.Random(picture_seed))
    for doc in DOCUMENTS:
        dump(os.path.join(root, doc + ".json"), data[doc])
    for language, content in data["faq"].items():
        dump(os.path.join(root, "faq", language + ".json"), content)
    dump(os.path.join(root, "manifest.json"), {"format": FORMAT, "name": name, "dataVersion": version})


def dump(path, value):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(value, f, ensure_ascii=False, separators=(",", ":"), sort_keys=False)
        f.write("\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", default=HERE, help="folder that receives bundled/ and latest/")
    args = parser.parse_args()

    with open(os.path.join(HERE, "airports.json"), encoding="utf-8") as f:
        airports = json.load(f)
    with open(os.path.join(HERE, "member_hashes.json"), encoding="utf-8") as f:
        hashes = json.load(f)
    airports.sort(key=lambda a: a["code"])

    rng = random.Random(SEED)
    pictures = write_pictures_names()
    data = build(airports, hashes, rng, pictures)
    latest = make_latest(data, rng)
    write_source(os.path.join(args.out, "bundled"), data, "bundled", "2024.06.1", SEED)
    write_source(os.path.join(args.out, "latest"), latest, "latest", "2024.07.1", SEED)
    write_pages(os.path.join(args.out, "bundled", "web"))


def write_pictures_names():
    return {"lounges": [f"lounges/lounges-{i + 1:02d}.png" for i in range(12)],
            **{c: [f"offers/{c.lower()}-{i + 1:02d}.png" for i in range(4)] for c in CATEGORIES}}


# ---------------------------------------------------------------- web pages

# The site's address in the app's configuration: the registration pages link back to it.
SITE_BASE = "https://www.veltora.example"

PAGE_STYLE = ("body{margin:0;padding:24px;background:#FCFBF8;color:#4B4F54;font:16px/1.4 sans-serif}"
              "h1{font-size:26px;margin:0 0 16px}h2{font-size:18px;margin:24px 0 8px}a{color:#847128}"
              "label{display:block;margin:16px 0 4px}input{width:100%;box-sizing:border-box;padding:8px;"
              "font-size:16px}button{margin-top:24px;width:100%;padding:12px;border:0;background:#847128;"
              "color:#fff;font-size:16px}")

# Per page: title and paragraphs in each language, and for the pages that end at the member's
# account, the form fields leading there.
PAGE_TEXTS = {
    "privacyPolicy": {
        "en": ("Privacy policy", ["We keep your name, contact details and lounge visits only to run your membership.",
                                  "We never sell your details. You can ask us for a copy of what we hold at any time."]),
        "de": ("Datenschutzerklärung", ["Wir speichern Ihren Namen, Ihre Kontaktdaten und Ihre Lounge-Besuche nur, "
                                        "um Ihre Mitgliedschaft zu führen.",
                                        "Wir verkaufen Ihre Daten nie. Sie können jederzeit eine Kopie anfordern."]),
    },
    "termsOfUse": {
        "en": ("Terms of use", ["The app shows the lounges and offers of the programme for your membership.",
                                "Lounge access is subject to each lounge's conditions and capacity."]),
        "de": ("Nutzungsbedingungen", ["Die App zeigt die Lounges und Angebote des Programms für Ihre Mitgliedschaft.",
                                       "Der Zugang zu einer Lounge richtet sich nach ihren Bedingungen und ihrer "
                                       "Auslastung."]),
    },
    "conditionOfUse": {
        "en": ("Conditions of use", ["Show your digital membership card and boarding pass at the lounge entrance.",
                                     "Guests are charged as your membership says."]),
        "de": ("Benutzungsbedingungen", ["Zeigen Sie am Loungeeingang Ihre digitale Mitgliedskarte und Ihre "
                                         "Bordkarte vor.",
                                         "Gäste werden gemäß Ihrer Mitgliedschaft berechnet."]),
    },
    "join": {
        "en": ("Join the programme", ["Enjoy lounges at airports worldwide, whichever airline you fly."]),
        "de": ("Mitglied werden", ["Genießen Sie Lounges an Flughäfen weltweit, mit jeder Fluggesellschaft."]),
    },
    "register": {
        "en": ("Register your membership", ["Register the membership number on your card to use the app."]),
        "de": ("Mitgliedschaft registrieren", ["Registrieren Sie die Mitgliedsnummer Ihrer Karte, um die App zu "
                                               "nutzen."]),
    },
    "forgotLoginDetials": {
        "en": ("Forgotten your login details?", ["Enter your e-mail address and we will send you a new password."]),
        "de": ("Anmeldedaten vergessen?", ["Geben Sie Ihre E-Mail-Adresse ein, wir senden Ihnen ein neues Passwort."]),
    },
    "expiredDMC": {
        "en": ("Renew your membership", ["Your membership has expired. Renew it to keep using the lounges."]),
        "de": ("Mitgliedschaft verlängern", ["Ihre Mitgliedschaft ist abgelaufen. Verlängern Sie sie, um die "
                                             "Lounges weiter zu nutzen."]),
    },
    "expiredCard": {
        "en": ("Update your payment card", ["The payment card on your account has expired."]),
        "de": ("Zahlungskarte aktualisieren", ["Die Zahlungskarte Ihres Kontos ist abgelaufen."]),
    },
    "dashboard": {
        "en": ("Your account", ["You're all set. Close this page to go back to the app."]),
        "de": ("Ihr Konto", ["Alles erledigt. Schließen Sie diese Seite, um zur App zurückzukehren."]),
    },
}

PAGE_FORMS = {
    "join": {"en": (["Full name", "E-mail address"], "Join now"),
             "de": (["Vollständiger Name", "E-Mail-Adresse"], "Jetzt beitreten")},
    "register": {"en": (["Membership number", "E-mail address"], "Register"),
                 "de": (["Mitgliedsnummer", "E-Mail-Adresse"], "Registrieren")},
    "forgotLoginDetials": {"en": (["E-mail address"], "Send"), "de": (["E-Mail-Adresse"], "Senden")},
    "expiredDMC": {"en": (["Membership number"], "Renew"), "de": (["Mitgliedsnummer"], "Verlängern")},
    "expiredCard": {"en": (["Card number", "Expiry date (MM/YY)"], "Save card"),
                    "de": (["Kartennummer", "Ablaufdatum (MM/JJ)"], "Karte speichern")},
}


def page_html(language, title, paragraphs, form):
    def escape(text):
        return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;")

    body = [f"<h1>{escape(title)}</h1>"] + [f"<p>{escape(p)}</p>" for p in paragraphs]
    if form:
        fields, button = form
        # Every form ends at the member's account page, where the app's web flows end.
        action = SITE_BASE + PAGES["dashboard"][1].replace("{language}", language)
        body.append(f'<form method="get" action="{action}">')
        for number, label in enumerate(fields):
            body.append(f'<label for="f{number}">{escape(label)}</label><input id="f{number}" name="f{number}">')
        body.append(f'<button id="submit" type="submit">{escape(button)}</button></form>')
    return ("<!DOCTYPE html>\n"
            f'<html lang="{language}"><head><meta charset="utf-8">'
            '<meta name="viewport" content="width=device-width, initial-scale=1">'
            f"<title>{escape(title)}</title><style>{PAGE_STYLE}</style></head>"
            f"<body>{''.join(body)}</body></html>\n")


def write_pages(root):
    """One small page per web page and language, at <base>/<path>/index.html."""
    if os.path.exists(root):
        shutil.rmtree(root)
    for page, (base, path) in PAGES.items():
        for language, (title, paragraphs) in PAGE_TEXTS[page].items():
            folder = os.path.join(root, base, *path.replace("{language}", language).strip("/").split("/"))
            os.makedirs(folder, exist_ok=True)
            with open(os.path.join(folder, "index.html"), "w", encoding="utf-8") as f:
                f.write(page_html(language, title, paragraphs, PAGE_FORMS.get(page, {}).get(language)))


if __name__ == "__main__":
    main()
