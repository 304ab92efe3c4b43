#include "Domain/UseCase/AirportSearchIndex.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

namespace domain {
namespace {

const std::string& fieldText(const Airport& airport, std::uint8_t field) {
    switch (field) {
    case 0: return airport.city();
    case 1: return airport.country();
    case 2: return airport.name();
    default: return airport.code();
    }
}

// Up to four bytes from `at`, the first lowest, so that a mask keeps a term's length of them.
std::uint32_t headAt(std::string_view text, std::size_t at) {
    std::uint32_t head = 0;
    for (std::size_t k = 0; k < 4 && at + k < text.size(); ++k) {
        head |= std::uint32_t{static_cast<unsigned char>(text[at + k])} << (8 * k);
    }
    return head;
}

}  // namespace

const std::vector<AirportSearchIndex::FieldHit>* AirportSearchIndex::find(const std::vector<Airport>& candidates,
                                                                          const SearchQuery& query) {
    hits_.clear();
    if (!mapCandidates(candidates)) {
        if (!airports_.empty() && candidates.size() <= airports_.size()) return nullptr;
        rebuild(candidates);
    }
    const std::string& term = query.folded();
    // Only a search that ran to its end may narrow the next one.
    const auto last = std::exchange(lastQuery_, std::nullopt);
    if (term.empty()) return &hits_;
    findPrefixes(term, last && term.starts_with(*last) ? &prefixHits_ : nullptr);
    lastQuery_ = term;

    constexpr std::uint32_t none = UINT32_MAX;
    std::uint32_t lastField = none;
    for (const auto entry : prefixHits_) {
        const auto fieldIndex = entryField_[entry];
        // The first word start of a field that answers is its occurrence.
        if (fieldIndex == lastField) continue;
        const auto& field = fields_[fieldIndex];
        const auto candidate = candidateOf_.empty() ? field.airport : candidateOf_[field.airport];
        if (candidate == notCandidate) continue;
        lastField = fieldIndex;
        if (const auto match = matchAt(entry, query, term.size())) hits_.push_back({candidate, field.field, *match});
    }
    return &hits_;
}

bool AirportSearchIndex::mapCandidates(const std::vector<Airport>& candidates) {
    const auto same = [](const Airport& lhs, const Airport& rhs) { return &lhs.name() == &rhs.name(); };
    if (std::equal(candidates.begin(), candidates.end(), airports_.begin(), airports_.end(), same)) {
        candidateOf_.clear();
        return true;
    }
    if (candidates.size() > airports_.size()) return false;
    candidateOf_.assign(airports_.size(), notCandidate);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        while (kept < airports_.size() && !same(airports_[kept], candidates[i])) ++kept;
        if (kept == airports_.size()) return false;
        candidateOf_[kept++] = static_cast<std::uint32_t>(i);
    }
    return true;
}

void AirportSearchIndex::rebuild(const std::vector<Airport>& airports) {
    airports_ = airports;
    fields_.clear();
    texts_.clear();
    folded_.clear();
    heads_.clear();
    entryField_.clear();
    entryText_.clear();
    entryRemaining_.clear();
    candidateOf_.clear();
    lastQuery_.reset();
    prefixHits_.clear();
    for (std::size_t i = 0; i < airports_.size(); ++i) {
        for (std::uint8_t field = 0; field < 4; ++field) {
            addField(static_cast<std::uint32_t>(i), field, fieldText(airports_[i], field));
        }
    }
    groupByFirstByte();
}

void AirportSearchIndex::groupByFirstByte() {
    // A stable counting sort keeps each group in the order the word starts were added.
    groupStarts_.assign(257, 0);
    for (const auto head : heads_) ++groupStarts_[(head & 0xFF) + 1];
    for (std::size_t b = 1; b < groupStarts_.size(); ++b) groupStarts_[b] += groupStarts_[b - 1];
    std::vector<std::uint32_t> next(groupStarts_.begin(), groupStarts_.end() - 1);
    const auto regroup = [&](std::vector<std::uint32_t>& values) {
        std::vector<std::uint32_t> grouped(values.size());
        for (std::size_t e = 0; e < values.size(); ++e) grouped[next[heads_[e] & 0xFF]++] = values[e];
        std::copy(groupStarts_.begin(), groupStarts_.end() - 1, next.begin());
        values.swap(grouped);
    };
    regroup(entryField_);
    regroup(entryText_);
    regroup(entryRemaining_);
    regroup(heads_);
}

void AirportSearchIndex::addField(std::uint32_t airport, std::uint8_t field, const std::string& text) {
    const auto index = static_cast<std::uint32_t>(fields_.size());
    IndexedField indexed{airport, field, static_cast<std::uint32_t>(texts_.size()), 0, -1};
    if (isAsciiSearchText(text)) {
        texts_ += cleanedAsciiSearchText(text);
        indexed.length = static_cast<std::uint32_t>(texts_.size() - indexed.begin);
        fields_.push_back(indexed);
        for (std::uint32_t at = 0; at < indexed.length; ++at) {
            if (at == 0 || isSearchWordSeparator(texts_[indexed.begin + at - 1])) addWordStart(index, at);
        }
        return;
    }
    // Folding beyond ASCII is costly: a rebuild finds the texts it folded before.
    const auto& folded = foldCache_.folded(text);
    indexed.folded = static_cast<std::int32_t>(folded_.size());
    folded_.push_back(folded);
    texts_ += folded.text();
    indexed.length = static_cast<std::uint32_t>(folded.text().size());
    fields_.push_back(indexed);
    for (std::uint32_t at = 0; at < indexed.length; ++at) {
        if (folded.startsWordAt(at)) addWordStart(index, at);
    }
}

void AirportSearchIndex::addWordStart(std::uint32_t field, std::uint32_t offset) {
    const auto& indexed = fields_[field];
    heads_.push_back(headAt(std::string_view(texts_).substr(indexed.begin, indexed.length), offset));
    entryField_.push_back(field);
    entryText_.push_back(indexed.begin + offset);
    entryRemaining_.push_back(indexed.length - offset);
}

void AirportSearchIndex::findPrefixes(const std::string& query, const std::vector<std::uint32_t>* entries) {
    const std::size_t headBytes = std::min<std::size_t>(query.size(), 4);
    const std::uint32_t head = headAt(query, 0);
    const std::uint32_t mask = headBytes == 4 ? UINT32_MAX : (std::uint32_t{1} << (8 * headBytes)) - 1;
    scratch_.clear();
    if (entries) {
        for (const auto entry : *entries) {
            if ((heads_[entry] & mask) == head && startsWith(entry, query)) scratch_.push_back(entry);
        }
    } else {
        // Compared a block at a time into a bit mask, which the compiler turns into vector code;
        // only the few equal heads are looked at closer.
        constexpr std::size_t block = 32;
        const std::uint32_t* heads = heads_.data();
        const auto first = static_cast<unsigned char>(query.front());
        const std::size_t end = groupStarts_[first + 1];
        for (std::size_t base = groupStarts_[first]; base < end; base += block) {
            const std::size_t count = std::min(block, end - base);
            std::uint32_t equal = 0;
            for (std::size_t k = 0; k < count; ++k) {
                equal |= static_cast<std::uint32_t>((heads[base + k] & mask) == head) << k;
            }
            while (equal) {
                const auto entry = static_cast<std::uint32_t>(base + static_cast<std::size_t>(std::countr_zero(equal)));
                equal &= equal - 1;
                if (startsWith(entry, query)) scratch_.push_back(entry);
            }
        }
    }
    prefixHits_.swap(scratch_);
}

bool AirportSearchIndex::startsWith(std::uint32_t entry, const std::string& query) const {
    // The head held the first four bytes.
    return query.size() <= entryRemaining_[entry] &&
           (query.size() <= 4 || std::memcmp(texts_.data() + entryText_[entry] + 4, query.data() + 4, query.size() - 4) == 0);
}

std::optional<TextMatch> AirportSearchIndex::matchAt(std::uint32_t entry, const SearchQuery& query,
                                                     std::size_t length) const {
    const auto& field = fields_[entryField_[entry]];
    // A fold can split a character, and a term with a separator can overlap a word start: the
    // matcher itself settles those, over the whole field.
    if (field.folded >= 0) return query.match(folded_[static_cast<std::size_t>(field.folded)]);
    if (query.hasWordSeparator()) return query.match(fieldText(airports_[field.airport], field.field));
    // Cleaned ASCII: offsets in it are UTF-16 offsets, and no earlier word start matched.
    const auto start = entryText_[entry] - field.begin;
    return TextMatch{start == 0 && length == field.length, {start, start + length}};
}

}  // namespace domain
