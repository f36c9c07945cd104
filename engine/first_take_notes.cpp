#include "engine/first_take_notes.h"

#include <algorithm>

#include "engine/packed_lanes.h"
#include "engine/processor_features.h"
#include "engine/table_lanes.h"

#if KELVOX_X86
#include <immintrin.h>
#endif

namespace kelvox {

namespace {

constexpr std::int32_t kNoFit = 1 << 20;
// The same in 16-bit lanes: above every slot, and a slot less it above -2^15.
constexpr std::int16_t kNoFit16 = 1 << 14;

// The next fitting tests as bytes, those past this and none read as this: no
// draw's first takes reach a test past 77, as every walk is taken by its
// 77th test, so that to the notes every test from 78 on is alike. In the
// notes' biased bytes, a slot less it lies at 0 or above.
constexpr std::uint8_t kFarFitByte = 127;
static_assert(kFarFitByte > TestLimit + 1);
// The bias of the notes' bytes: slots from TestLimit + 2 before a group of
// 64 to its last lie between it and 255.
constexpr std::int32_t kByteBias = 128;
static_assert(kByteBias > TestLimit + 2 && kByteBias + 63 <= 255);

// A step of fitSteps_: the lists in the low bits, the next fitting test
// (at most 2 x TestLimit) above them.
constexpr int kNextFitShift = 24;
static_assert(kMaxListsAtOnce <= kNextFitShift && 2 * TestLimit < 256);
constexpr std::uint32_t kListBits = (1u << kNextFitShift) - 1;

// The first test from `test` on in the class: the next multiple of the
// period, counted from its first.
std::int32_t NextInClass(const FitClass& fit, std::int32_t test) {
  return (std::max(test, fit.first) - fit.first + fit.period - 1) / fit.period * fit.period +
         fit.first;
}

#if KELVOX_X86
// What the vector forms find a class's next fitting test from test t by:
// the quotient of t - first + period - 1 by the period is the high half of
// its product with 2^16 / period rounded up, exact for dividends up to
// 2^16 / period, and these stay below 2 x TestLimit. All in 16-bit lanes,
// the reciprocal read as unsigned.
struct ClassDivision {
  std::int16_t first, period, reciprocal, addend;
};
ClassDivision DivisionOf(const FitClass& fit) {
  return {static_cast<std::int16_t>(fit.first), static_cast<std::int16_t>(fit.period),
          static_cast<std::int16_t>((65536 + fit.period - 1) / fit.period),
          static_cast<std::int16_t>(fit.period - 1 - fit.first)};
}
#endif

// Where wrong second takes are ruled out: the gaps after a first take, on
// each side of the right one, whose takes are looked at, and the largest
// right gap, so that a byte above every test less it stands for no take.
constexpr std::int32_t kGapsOnEachSide = 4;
constexpr std::int32_t kMostRightGap = 8;
constexpr std::int8_t kNoTakeByte = 127;
static_assert(kNoTakeByte - kMostRightGap > TestLimit);

// Classes the notes with AVX2 hold: one per list, and more than there are.
constexpr std::size_t kMaxClassesAtOnce = 16;

// The walks waiting for their first take, about as many as the tests a walk
// waits, mostly go together to a draw of a low U, so that a draw takes
// about kWaitingWalks / period walks of a list whose fitting tests lie
// `period` apart: these are written at once, up to kWalksWritten, where
// there are several.
constexpr int kWaitingWalks = 15;
constexpr int kWalksWritten = 3;

// Writes after the first `kept` walks those of one class of fitting tests
// `period` apart, for `lists`, of tests `lowest` to `highest`, that the draw
// of `slot` gives their first character, and returns how many walks there
// are then. A draw mostly takes at most `written` of them: these are
// written whether they are or not, and kept by count, without a branch.
template <int written>
std::size_t WriteFits(ListSet lists, const NextFits& nextFit, std::int32_t period,
                      std::int32_t slot, std::int32_t lowest, std::int32_t highest, FitWalks walks,
                      std::size_t kept) {
  const auto write = [&](std::int32_t test) {
    walks.starts[kept] = static_cast<std::int16_t>(slot - 1 - test);
    walks.draws[kept] = static_cast<std::int16_t>(slot + 1);
    if (walks.lists != nullptr) walks.lists[kept] = lists;
  };
  std::int32_t test = nextFit[lowest];
  for (int i = 0; i < written; ++i, test += period) {
    write(test);
    kept += test <= highest;
  }
  for (; test <= highest; test += period, ++kept) write(test);
  return kept;
}

}  // namespace

NextFits NextFitsOf(const std::vector<FitClass>& fits) {
  NextFits next;
  for (std::int32_t test = 0; test <= TestLimit; ++test) {
    next[test] = kNoFit;
    for (const FitClass& fit : fits) next[test] = std::min(next[test], NextInClass(fit, test));
  }
  return next;
}

FirstTakeNotes::FirstTakeNotes(const std::vector<std::optional<FitClass>>& lists) {
  for (const std::optional<FitClass>& fit : lists) {
    if (fit) fits_.push_back(*fit);
  }
  nextFit_ = NextFitsOf(fits_);
  nextFitBytes_.fill(kFarFitByte);
  for (std::int32_t test = 0; test <= TestLimit; ++test) {
    nextFitBytes_[static_cast<std::size_t>(test)] =
        static_cast<std::uint8_t>(std::min<std::int32_t>(nextFit_[test], kFarFitByte));
  }
  for (std::size_t test = 0; test < fitSteps_.size(); ++test) {
    const auto next = test < TestLimit ? static_cast<std::uint32_t>(nextFit_[test + 1]) : 255u;
    fitSteps_[test] = std::min(next, 255u) << kNextFitShift;
    for (std::size_t list = 0; list < lists.size(); ++list) {
      if (lists[list] && NextInClass(*lists[list], static_cast<std::int32_t>(test)) ==
                             static_cast<std::int32_t>(test)) {
        fitSteps_[test] |= ListSet{1} << list;
      }
    }
  }
}

bool FirstTakeNotes::RuleOutWrongSecondTakes(const FitClass& second,
                                             const std::int8_t* secondTests) {
#if KELVOX_X86
  if (fits_.size() != 1 || fits_.front().period != second.period || !ProcessorHasAvx512Vbmi()) {
    return false;
  }
  // The first gap d >= 1 with first + d in the second class: a first take
  // at any test of the first class is then right at the gaps d, d + period
  // and so on, as the second class's first test is its least from 1 on.
  const FitClass& first = fits_.front();
  const std::int32_t period = first.period;
  const std::int32_t gap = ((second.first - first.first - 1) % period + period) % period + 1;
  if (gap > kMostRightGap) return false;
  rightGap_ = gap;
  secondTests_ = secondTests;
  return true;
#else
  static_cast<void>(second);
  static_cast<void>(secondTests);
  return false;
#endif
}

ListSet FirstTakeNotes::OneClassLists() const {
  return fitSteps_[static_cast<std::size_t>(fits_.front().first)] & kListBits;
}

std::size_t FirstTakeNotes::Note(const std::int8_t* firstTests, std::int32_t from, std::int32_t to,
                                 std::int32_t& lastTaken, FirstTakes notes) const {
#if KELVOX_X86
  if (ProcessorHasAvx512Vbmi()) return SixtyFourAtOnce(firstTests, from, to, lastTaken, notes);
  if (ProcessorHasAvx2() && fits_.size() <= kMaxClassesAtOnce) {
    return SixteenAtOnce(firstTests, from, to, lastTaken, notes);
  }
#endif
  return OneByOne(firstTests, from, to, lastTaken, notes);
}

std::size_t FirstTakeNotes::OneByOne(const std::int8_t* firstTests, std::int32_t from,
                                     std::int32_t to, std::int32_t& lastTaken,
                                     FirstTakes notes) const {
  std::int32_t last = lastTaken;
  std::size_t noted = 0;
  for (std::int32_t slot = from; slot < to; ++slot) {
    const std::int32_t first = firstTests[slot];
    notes.slots[noted] = static_cast<std::int16_t>(slot);
    notes.lastTaken[noted] = static_cast<std::int16_t>(last);
    notes.firstTests[noted] = static_cast<std::int16_t>(first);
    // The youngest walk it takes at a fitting test is after the last taken.
    noted += slot - 1 - nextFit_[first] > last;
    last = std::max(last, slot - 1 - first);
  }
  lastTaken = last;
  return noted;
}

#if KELVOX_X86
namespace {
// Sixteen 16-bit lanes from `from`.
__attribute__((target("avx2"))) inline __m256i LoadWords(const std::int16_t* from) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from));
}

// Of 16 16-bit lanes: each half's last in all of its lanes.
__attribute__((target("avx2"))) inline __m256i LastOfHalves(__m256i values) {
  return _mm256_shuffle_epi32(_mm256_shufflehi_epi16(values, 0xFF), 0xFF);
}
}  // namespace

// Sixteen draws at a time in 16-bit lanes. From slot TestLimit on no walk
// is younger than 0, so that the running maximum may shift zeros in: within
// each half of eight lanes, then the lower half's maximum into the upper.
// The next fitting test of each class is found by the product as in
// NextInClass, as a gather of it from the table is slower. The notes are
// packed by the table of their lanes, half by half.
__attribute__((target("avx2"))) std::size_t FirstTakeNotes::SixteenAtOnce(
    const std::int8_t* firstTests, std::int32_t from, std::int32_t to, std::int32_t& lastTaken,
    FirstTakes notes) const {
  const __m256i lanes = _mm256_setr_epi16(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
  const __m256i sixteen = _mm256_set1_epi16(16);
  struct ClassLanes {
    __m256i first, period, reciprocal, addend;
  };
  std::array<ClassLanes, kMaxClassesAtOnce> classes;
  const std::size_t classCount = fits_.size();
  for (std::size_t k = 0; k < classCount; ++k) {
    const ClassDivision division = DivisionOf(fits_[k]);
    classes[k] = {_mm256_set1_epi16(division.first), _mm256_set1_epi16(division.period),
                  _mm256_set1_epi16(division.reciprocal), _mm256_set1_epi16(division.addend)};
  }
  __m256i beforeSlot =
      _mm256_add_epi16(_mm256_set1_epi16(static_cast<std::int16_t>(from - 1)), lanes);
  __m256i last = _mm256_set1_epi16(static_cast<std::int16_t>(lastTaken));
  std::size_t noted = 0;
  std::int32_t slot = from;
  for (; slot + 16 <= to; slot += 16) {
    const __m256i first =
        _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(firstTests + slot)));
    const __m256i youngest = _mm256_sub_epi16(beforeSlot, first);
    __m256i upTo = _mm256_max_epi16(youngest, _mm256_slli_si256(youngest, 2));
    upTo = _mm256_max_epi16(upTo, _mm256_slli_si256(upTo, 4));
    upTo = _mm256_max_epi16(upTo, _mm256_slli_si256(upTo, 8));
    const __m256i halfMaxima = LastOfHalves(upTo);
    upTo = _mm256_max_epi16(upTo, _mm256_permute2x128_si256(halfMaxima, halfMaxima, 0x08));
    // Lane i from lane i - 1, the lowest 0, less than `last`.
    const __m256i before = _mm256_max_epi16(
        last, _mm256_alignr_epi8(upTo, _mm256_permute2x128_si256(upTo, upTo, 0x08), 14));
    __m256i nextFit = _mm256_set1_epi16(kNoFit16);
    for (std::size_t k = 0; k < classCount; ++k) {
      const ClassLanes& fit = classes[k];
      const __m256i fromFirst = _mm256_max_epi16(first, fit.first);
      const __m256i quotient =
          _mm256_mulhi_epu16(_mm256_add_epi16(fromFirst, fit.addend), fit.reciprocal);
      nextFit = _mm256_min_epi16(
          nextFit, _mm256_add_epi16(_mm256_mullo_epi16(quotient, fit.period), fit.first));
    }
    const __m256i note = _mm256_cmpgt_epi16(_mm256_sub_epi16(beforeSlot, nextFit), before);
    // A byte per lane: the lower half's in bits 0 to 7, the upper's in 16 to 23.
    const auto bytes = static_cast<unsigned>(
        _mm256_movemask_epi8(_mm256_packs_epi16(note, _mm256_setzero_si256())));
    const unsigned lower = bytes & 0xFF;
    const unsigned upper = bytes >> 16 & 0xFF;
    StorePackedWords(notes.slots + noted,
                     _mm256_add_epi16(_mm256_set1_epi16(static_cast<std::int16_t>(slot)), lanes),
                     lower, upper);
    StorePackedWords(notes.firstTests + noted, first, lower, upper);
    noted += StorePackedWords(notes.lastTaken + noted, before, lower, upper);
    last = _mm256_permute4x64_epi64(LastOfHalves(_mm256_max_epi16(upTo, last)), 0xFF);
    beforeSlot = _mm256_add_epi16(beforeSlot, sixteen);
  }
  lastTaken = static_cast<std::int16_t>(_mm256_extract_epi16(last, 0));
  return noted + OneByOne(firstTests, slot, to, lastTaken,
                          {notes.slots + noted, notes.lastTaken + noted, notes.firstTests + noted});
}

// The same, 64 draws at a time in bytes, twice the lanes of 16 bits, the notes
// packed by the processor and only then widened. Each group of 64 slots is read
// from its own first slot g, as slot g + lane, in bytes biased by 128: the
// walks the running maximum meets lie at most TestLimit + 2 slots before g
// (every walk is taken by its 77th test), so that they fit, and so do the zeros
// it shifts in, which stand below every walk. The running maximum is found
// first within each 128-bit block, then the blocks' maxima across them. The
// next fitting test of every class at once is a byte permute of the table of
// them, whatever the classes; those from 78 on, which no draw's first takes
// reach, are all read as kFarFitByte.
KELVOX_AVX512_LOOPS_BEGIN
namespace {
// 32 bytes widened to 16 bits, plus `addend`, at `to`.
__attribute__((target("avx512f,avx512bw"), always_inline)) inline void StoreWidened(
    std::int16_t* to, __m256i bytes, __m512i addend) {
  _mm512_storeu_si512(to, _mm512_add_epi16(_mm512_cvtepu8_epi16(bytes), addend));
}

// 32 of the notes' bytes of least tests, widened, less `offset`.
__attribute__((target("avx512f,avx512bw"), always_inline)) inline __m512i LeastTests(
    const std::int8_t* bytes, std::int32_t offset) {
  return _mm512_sub_epi16(
      _mm512_cvtepi8_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes))),
      _mm512_set1_epi16(static_cast<std::int16_t>(offset)));
}
}  // namespace

__attribute__((target("avx512f,avx512bw,avx512vbmi,avx512vbmi2"))) std::size_t
FirstTakeNotes::SixtyFourAtOnce(const std::int8_t* firstTests, std::int32_t from, std::int32_t to,
                                std::int32_t& lastTaken, FirstTakes notes) const {
  static constexpr auto kLaneBytes = [] {
    std::array<std::uint8_t, 64> bytes{};
    for (std::size_t lane = 0; lane < bytes.size(); ++lane) {
      bytes[lane] = static_cast<std::uint8_t>(lane);
    }
    return bytes;
  }();
  const __m512i lanes = _mm512_loadu_si512(kLaneBytes.data());
  // Slot g + lane - 1 less a test, biased.
  const __m512i beforeLane = _mm512_add_epi8(lanes, _mm512_set1_epi8(kByteBias - 1));
  // Lane i from lane i - 1, the lowest from the second vector's last.
  const __m512i byOne = _mm512_sub_epi8(lanes, _mm512_set1_epi8(1));
  const __m512i lastLane = _mm512_set1_epi8(63);
  const __m512i blockLast = _mm512_set1_epi8(15);
  const __m512i sixtyFour = _mm512_set1_epi8(64);
  static_assert(sizeof(nextFitBytes_) == 128);
  const __m512i nextFitsLow = _mm512_loadu_si512(nextFitBytes_.data());
  const __m512i nextFitsHigh = _mm512_loadu_si512(nextFitBytes_.data() + 64);
  __m512i last = _mm512_set1_epi8(static_cast<char>(lastTaken - from + kByteBias));
  std::size_t noted = 0;
  std::int32_t slot = from;
  for (; slot + 64 <= to; slot += 64) {
    const __m512i first = _mm512_loadu_si512(firstTests + slot);
    const __m512i youngest = _mm512_sub_epi8(beforeLane, first);
    __m512i upTo = _mm512_max_epu8(youngest, _mm512_bslli_epi128(youngest, 1));
    upTo = _mm512_max_epu8(upTo, _mm512_bslli_epi128(upTo, 2));
    upTo = _mm512_max_epu8(upTo, _mm512_bslli_epi128(upTo, 4));
    upTo = _mm512_max_epu8(upTo, _mm512_bslli_epi128(upTo, 8));
    // Each block's maximum in all its lanes, then carried one block up and
    // two blocks up.
    const __m512i blockMax = _mm512_shuffle_epi8(upTo, blockLast);
    const __m512i fromBelow = _mm512_maskz_shuffle_i32x4(0xFFF0, blockMax, blockMax, 0x90);
    const __m512i twoBlocks = _mm512_max_epu8(blockMax, fromBelow);
    upTo = _mm512_max_epu8(_mm512_max_epu8(upTo, fromBelow),
                           _mm512_maskz_shuffle_i32x4(0xFF00, twoBlocks, twoBlocks, 0x40));
    const __m512i before = _mm512_max_epu8(last, _mm512_permutex2var_epi8(upTo, byOne, last));
    // Tests lie below 128, so that the index's top bit is never set.
    const __m512i nextFit = _mm512_permutex2var_epi8(nextFitsLow, first, nextFitsHigh);
    const __mmask64 note = _mm512_cmpgt_epu8_mask(_mm512_sub_epi8(beforeLane, nextFit), before);
    if (secondTests_ != nullptr) {
      // The draw at gap d after a note takes its walks from the test of its
      // first taking test less d on: kept plus the right gap, for the draw
      // at the right gap, and the least for those at the wrong gaps.
      const std::int8_t* const right = secondTests_ + slot + rightGap_;
      __m512i wrong = _mm512_set1_epi8(kNoTakeByte);
      for (std::int32_t e = 1; e <= kGapsOnEachSide; ++e) {
        const __m512i by = _mm512_set1_epi8(static_cast<char>(e));
        wrong = _mm512_min_epi8(wrong, _mm512_sub_epi8(_mm512_loadu_si512(right + e), by));
        if (e < rightGap_) {
          wrong = _mm512_min_epi8(wrong, _mm512_add_epi8(_mm512_loadu_si512(right - e), by));
        }
      }
      _mm512_storeu_si512(notes.rightTaken + noted,
                          _mm512_maskz_compress_epi8(note, _mm512_loadu_si512(right)));
      _mm512_storeu_si512(notes.wrongTaken + noted, _mm512_maskz_compress_epi8(note, wrong));
    }
    const __m512i notedLanes = _mm512_maskz_compress_epi8(note, lanes);
    const __m512i notedBefore = _mm512_maskz_compress_epi8(note, before);
    const __m512i notedFirst = _mm512_maskz_compress_epi8(note, first);
    const auto count = static_cast<std::size_t>(__builtin_popcountll(note));
    // Widened 32 at a time: mostly once, as few draws are noted.
    const __m512i groupSlot = _mm512_set1_epi16(static_cast<std::int16_t>(slot));
    const __m512i slotUnbiased = _mm512_set1_epi16(static_cast<std::int16_t>(slot - kByteBias));
    StoreWidened(notes.slots + noted, _mm512_castsi512_si256(notedLanes), groupSlot);
    StoreWidened(notes.lastTaken + noted, _mm512_castsi512_si256(notedBefore), slotUnbiased);
    StoreWidened(notes.firstTests + noted, _mm512_castsi512_si256(notedFirst),
                 _mm512_setzero_si512());
    if (count > 32) [[unlikely]] {
      StoreWidened(notes.slots + noted + 32, _mm512_extracti64x4_epi64(notedLanes, 1), groupSlot);
      StoreWidened(notes.lastTaken + noted + 32, _mm512_extracti64x4_epi64(notedBefore, 1),
                   slotUnbiased);
      StoreWidened(notes.firstTests + noted + 32, _mm512_extracti64x4_epi64(notedFirst, 1),
                   _mm512_setzero_si512());
    }
    noted += count;
    // The last taken, read from the next group's first slot.
    last =
        _mm512_sub_epi8(_mm512_permutexvar_epi8(lastLane, _mm512_max_epu8(upTo, last)), sixtyFour);
  }
  lastTaken =
      static_cast<std::uint8_t>(_mm_cvtsi128_si32(_mm512_castsi512_si128(last))) - kByteBias + slot;
  const std::size_t rest =
      OneByOne(firstTests, slot, to, lastTaken,
               {notes.slots + noted, notes.lastTaken + noted, notes.firstTests + noted});
  // The last few rule out no walk: none is taken at a wrong gap.
  if (secondTests_ != nullptr) std::fill_n(notes.wrongTaken + noted, rest, kNoTakeByte);
  return noted + rest;
}

// The walks of sixteen noted draws at a time, for the classes of several
// lists, in rounds of the next fitting test of each draw, packed by the
// processor, until no draw has one left: each test's step gives its lists
// and the next, read from registers, as a gather from memory is slower.
__attribute__((target("avx512f,avx512bw,avx512vl"))) std::size_t FirstTakeNotes::WalksSixteenAtOnce(
    FirstTakes notes, std::size_t count, std::int32_t lastStart, FitWalks walks) const {
  const __m512i one = _mm512_set1_epi32(1);
  const __m512i afterLastStart = _mm512_set1_epi32(lastStart + 1);
  const __m512i testLimit = _mm512_set1_epi32(TestLimit);
  const __m512i listBits = _mm512_set1_epi32(static_cast<int>(kListBits));
  static_assert(std::tuple_size_v<decltype(fitSteps_)> == kTableLaneEntries);
  const TableLanes steps = LoadTableLanes(fitSteps_.data());
  std::size_t kept = 0;
  for (std::size_t i = 0; i < count; i += 16) {
    const auto live = static_cast<__mmask16>(count - i >= 16 ? 0xFFFF : (1u << (count - i)) - 1);
    const __m512i slot = _mm512_cvtepi16_epi32(_mm256_maskz_loadu_epi16(live, notes.slots + i));
    // As in WalksOneByOne, `lowest` bounded to index the steps.
    const __m512i firstTest =
        _mm512_cvtepi16_epi32(_mm256_maskz_loadu_epi16(live, notes.firstTests + i));
    const __m512i lowest = _mm512_min_epi32(
        _mm512_max_epi32(firstTest, _mm512_sub_epi32(slot, afterLastStart)), testLimit);
    const __m512i highest = _mm512_sub_epi32(
        _mm512_sub_epi32(slot, _mm512_set1_epi32(2)),
        _mm512_cvtepi16_epi32(_mm256_maskz_loadu_epi16(live, notes.lastTaken + i)));
    const __m512i beforeSlot = _mm512_sub_epi32(slot, one);
    const __m512i draw = _mm512_add_epi32(slot, one);
    // The first fitting test from `lowest` on: itself where it fits.
    const __m512i lowestStep = EachLanesEntry(steps, lowest);
    __m512i test = _mm512_mask_blend_epi32(_mm512_test_epi32_mask(lowestStep, listBits),
                                           _mm512_srli_epi32(lowestStep, kNextFitShift), lowest);
    for (__mmask16 fits = _mm512_mask_cmple_epi32_mask(live, test, highest); fits != 0;
         fits = _mm512_mask_cmple_epi32_mask(fits, test, highest)) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(walks.starts + kept),
                          _mm512_cvtepi32_epi16(_mm512_maskz_compress_epi32(
                              fits, _mm512_sub_epi32(beforeSlot, test))));
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(walks.draws + kept),
                          _mm512_cvtepi32_epi16(_mm512_maskz_compress_epi32(fits, draw)));
      // No walk waits past test 76 for its first take, so that a test up to
      // `highest` is in the steps.
      const __m512i step = EachLanesEntry(steps, test);
      _mm512_storeu_si512(walks.lists + kept,
                          _mm512_maskz_compress_epi32(fits, _mm512_and_si512(step, listBits)));
      test = _mm512_srli_epi32(step, kNextFitShift);
      kept += static_cast<std::size_t>(__builtin_popcount(fits));
    }
  }
  return kept;
}

// The walks of one list's class, 32 noted draws at a time in 16-bit lanes:
// the first fitting test from `lowest` on by the product as in the notes,
// and a period on in each round.
__attribute__((target("avx512f,avx512bw,avx512vbmi2"))) std::size_t
FirstTakeNotes::WalksOfOneClassThirtyTwoAtOnce(FirstTakes notes, std::size_t count,
                                               std::int32_t lastStart, FitWalks walks) const {
  const ClassDivision division = DivisionOf(fits_.front());
  const __m512i first = _mm512_set1_epi16(division.first);
  const __m512i period = _mm512_set1_epi16(division.period);
  const __m512i reciprocal = _mm512_set1_epi16(division.reciprocal);
  const __m512i addend = _mm512_set1_epi16(division.addend);
  const __m512i one = _mm512_set1_epi16(1);
  const __m512i afterLastStart = _mm512_set1_epi16(static_cast<std::int16_t>(lastStart + 1));
  const __m512i testLimit = _mm512_set1_epi16(TestLimit);
  const __m512i onlyLists = _mm512_set1_epi32(static_cast<int>(OneClassLists()));
  // Where wrong second takes are ruled out, the least tests from the notes'
  // bytes; else every walk is before the least test taken at a wrong gap.
  __m512i rightTaken = testLimit;
  __m512i wrongTaken = testLimit;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < count; i += 32) {
    const auto live =
        static_cast<__mmask32>(count - i >= 32 ? 0xFFFFFFFFu : (1u << (count - i)) - 1);
    if (secondTests_ != nullptr) {
      rightTaken = LeastTests(notes.rightTaken + i, rightGap_);
      wrongTaken = LeastTests(notes.wrongTaken + i, rightGap_);
    }
    const __m512i slot = _mm512_maskz_loadu_epi16(live, notes.slots + i);
    // As in WalksOneByOne.
    const __m512i lowest =
        _mm512_min_epi16(_mm512_max_epi16(_mm512_maskz_loadu_epi16(live, notes.firstTests + i),
                                          _mm512_sub_epi16(slot, afterLastStart)),
                         testLimit);
    const __m512i highest = _mm512_sub_epi16(_mm512_sub_epi16(slot, _mm512_set1_epi16(2)),
                                             _mm512_maskz_loadu_epi16(live, notes.lastTaken + i));
    const __m512i beforeSlot = _mm512_sub_epi16(slot, one);
    const __m512i draw = _mm512_add_epi16(slot, one);
    const __m512i quotient =
        _mm512_mulhi_epu16(_mm512_add_epi16(_mm512_max_epi16(lowest, first), addend), reciprocal);
    __m512i test = _mm512_add_epi16(_mm512_mullo_epi16(quotient, period), first);
    for (__mmask32 fits = _mm512_mask_cmple_epi16_mask(live, test, highest); fits != 0;
         fits = _mm512_mask_cmple_epi16_mask(fits, test, highest)) {
      // Taken at the right gap, or at none of the wrong gaps looked at.
      const __mmask32 followed = fits & (_mm512_cmpge_epi16_mask(test, rightTaken) |
                                         _mm512_cmplt_epi16_mask(test, wrongTaken));
      _mm512_storeu_si512(walks.starts + kept, _mm512_maskz_compress_epi16(
                                                   followed, _mm512_sub_epi16(beforeSlot, test)));
      _mm512_storeu_si512(walks.draws + kept, _mm512_maskz_compress_epi16(followed, draw));
      if (walks.lists != nullptr) {
        _mm512_storeu_si512(walks.lists + kept, onlyLists);
        _mm512_storeu_si512(walks.lists + kept + 16, onlyLists);
      }
      test = _mm512_add_epi16(test, period);
      kept += static_cast<std::size_t>(__builtin_popcount(followed));
    }
  }
  return kept;
}
KELVOX_AVX512_LOOPS_END

// The same, eight noted draws at a time, the walks packed by the table of
// their lanes, each test's step gathered.
__attribute__((target("avx2"))) std::size_t FirstTakeNotes::WalksEightAtOnce(FirstTakes notes,
                                                                             std::size_t count,
                                                                             std::int32_t lastStart,
                                                                             FitWalks walks) const {
  const __m256i one = _mm256_set1_epi32(1);
  const __m256i afterLastStart = _mm256_set1_epi32(lastStart + 1);
  const __m256i testLimit = _mm256_set1_epi32(TestLimit);
  const __m256i listBits = _mm256_set1_epi32(static_cast<int>(kListBits));
  const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  const auto* const steps = reinterpret_cast<const int*>(fitSteps_.data());
  std::size_t kept = 0;
  for (std::size_t i = 0; i < count; i += 8) {
    const auto liveCount = static_cast<std::int32_t>(std::min<std::size_t>(count - i, 8));
    const __m256i live = _mm256_cmpgt_epi32(_mm256_set1_epi32(liveCount), lanes);
    // The notes' arrays have room for eight past the last.
    const __m256i slot = _mm256_and_si256(
        _mm256_cvtepi16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(notes.slots + i))),
        live);
    // Cleared past the last, as `lowest` indexes the steps.
    const __m256i firstTest = _mm256_and_si256(
        _mm256_cvtepi16_epi32(
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(notes.firstTests + i))),
        live);
    const __m256i lowest = _mm256_min_epi32(
        _mm256_max_epi32(firstTest, _mm256_sub_epi32(slot, afterLastStart)), testLimit);
    const __m256i highest = _mm256_sub_epi32(
        _mm256_sub_epi32(slot, _mm256_set1_epi32(2)),
        _mm256_cvtepi16_epi32(
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(notes.lastTaken + i))));
    const __m256i beforeSlot = _mm256_sub_epi32(slot, one);
    const __m256i draw = _mm256_add_epi32(slot, one);
    // The first fitting test from `lowest` on: itself where it fits.
    const __m256i lowestStep = _mm256_i32gather_epi32(steps, lowest, 4);
    __m256i test = _mm256_blendv_epi8(
        lowest, _mm256_srli_epi32(lowestStep, kNextFitShift),
        _mm256_cmpeq_epi32(_mm256_and_si256(lowestStep, listBits), _mm256_setzero_si256()));
    __m256i fits = _mm256_andnot_si256(_mm256_cmpgt_epi32(test, highest), live);
    for (auto mask = static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(fits)));
         mask != 0; mask = static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(fits)))) {
      StorePacked(walks.starts + kept, _mm256_sub_epi32(beforeSlot, test), mask);
      StorePacked(walks.draws + kept, draw, mask);
      // As in WalksSixteenAtOnce, a test up to `highest` is in the steps.
      const __m256i step =
          _mm256_mask_i32gather_epi32(_mm256_setzero_si256(), steps, test, fits, 4);
      StorePacked(walks.lists + kept, _mm256_and_si256(step, listBits), mask);
      test = _mm256_blendv_epi8(test, _mm256_srli_epi32(step, kNextFitShift), fits);
      kept += static_cast<std::size_t>(__builtin_popcount(mask));
      fits = _mm256_andnot_si256(_mm256_cmpgt_epi32(test, highest), fits);
    }
  }
  return kept;
}

// The walks of one list's class with AVX2, sixteen noted draws at a time in
// 16-bit lanes, as in WalksOfOneClassThirtyTwoAtOnce, packed half by half by
// a byte shuffle. The notes' arrays have room for sixteen past the last.
__attribute__((target("avx2"))) std::size_t FirstTakeNotes::WalksOfOneClassSixteenAtOnce(
    FirstTakes notes, std::size_t count, std::int32_t lastStart, FitWalks walks) const {
  const ClassDivision division = DivisionOf(fits_.front());
  const __m256i first = _mm256_set1_epi16(division.first);
  const __m256i period = _mm256_set1_epi16(division.period);
  const __m256i reciprocal = _mm256_set1_epi16(division.reciprocal);
  const __m256i addend = _mm256_set1_epi16(division.addend);
  const __m256i one = _mm256_set1_epi16(1);
  const __m256i afterLastStart = _mm256_set1_epi16(static_cast<std::int16_t>(lastStart + 1));
  const __m256i testLimit = _mm256_set1_epi16(TestLimit);
  const __m256i lanes = _mm256_setr_epi16(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
  const __m256i onlyLists = _mm256_set1_epi32(static_cast<int>(OneClassLists()));
  std::size_t kept = 0;
  for (std::size_t i = 0; i < count; i += 16) {
    const auto liveCount = static_cast<std::int16_t>(std::min<std::size_t>(count - i, 16));
    const __m256i live = _mm256_cmpgt_epi16(_mm256_set1_epi16(liveCount), lanes);
    // Lanes past the last are ruled out by `live` alone.
    const __m256i slot = LoadWords(notes.slots + i);
    // As in WalksOneByOne.
    const __m256i lowest = _mm256_min_epi16(
        _mm256_max_epi16(LoadWords(notes.firstTests + i), _mm256_sub_epi16(slot, afterLastStart)),
        testLimit);
    const __m256i highest = _mm256_sub_epi16(_mm256_sub_epi16(slot, _mm256_set1_epi16(2)),
                                             LoadWords(notes.lastTaken + i));
    const __m256i beforeSlot = _mm256_sub_epi16(slot, one);
    const __m256i draw = _mm256_add_epi16(slot, one);
    const __m256i quotient =
        _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_max_epi16(lowest, first), addend), reciprocal);
    __m256i test = _mm256_add_epi16(_mm256_mullo_epi16(quotient, period), first);
    __m256i fits = _mm256_andnot_si256(_mm256_cmpgt_epi16(test, highest), live);
    // A byte per lane: the lower half's in bits 0 to 7, the upper's in 16 to 23.
    for (auto bytes = static_cast<unsigned>(
             _mm256_movemask_epi8(_mm256_packs_epi16(fits, _mm256_setzero_si256())));
         bytes != 0; bytes = static_cast<unsigned>(
                         _mm256_movemask_epi8(_mm256_packs_epi16(fits, _mm256_setzero_si256())))) {
      const unsigned lower = bytes & 0xFF;
      const unsigned upper = bytes >> 16 & 0xFF;
      StorePackedWords(walks.starts + kept, _mm256_sub_epi16(beforeSlot, test), lower, upper);
      StorePackedWords(walks.draws + kept, draw, lower, upper);
      if (walks.lists != nullptr) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(walks.lists + kept), onlyLists);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(walks.lists + kept + 8), onlyLists);
      }
      kept += static_cast<std::size_t>(__builtin_popcount(lower) + __builtin_popcount(upper));
      test = _mm256_add_epi16(test, period);
      fits = _mm256_andnot_si256(_mm256_cmpgt_epi16(test, highest), fits);
    }
  }
  return kept;
}
#endif

std::size_t FirstTakeNotes::Walks(FirstTakes notes, std::size_t count, std::int32_t lastStart,
                                  FitWalks walks) const {
#if KELVOX_X86
  if (fits_.size() == 1) {
    if (ProcessorHasAvx512Vbmi2())
      return WalksOfOneClassThirtyTwoAtOnce(notes, count, lastStart, walks);
    if (ProcessorHasAvx2()) return WalksOfOneClassSixteenAtOnce(notes, count, lastStart, walks);
  } else {
    if (ProcessorHasAvx512()) return WalksSixteenAtOnce(notes, count, lastStart, walks);
    if (ProcessorHasAvx2()) return WalksEightAtOnce(notes, count, lastStart, walks);
  }
#endif
  return WalksOneByOne(notes, count, lastStart, walks);
}

std::size_t FirstTakeNotes::WalksOneByOne(FirstTakes notes, std::size_t count,
                                          std::int32_t lastStart, FitWalks walks) const {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const std::int32_t slot = notes.slots[i];
    // The tests of the starts after the last taken before up to the
    // youngest taken, and only of starts up to lastStart.
    const std::int32_t lowest = std::max<std::int32_t>(notes.firstTests[i], slot - 1 - lastStart);
    const std::int32_t highest = slot - 2 - notes.lastTaken[i];
    if (lowest > highest) continue;
    if (fits_.size() == 1) {
      const std::int32_t period = fits_.front().period;
      kept =
          period * kWalksWritten <= kWaitingWalks
              ? WriteFits<kWalksWritten>(OneClassLists(), nextFit_, period, slot, lowest, highest,
                                         walks, kept)
              : WriteFits<1>(OneClassLists(), nextFit_, period, slot, lowest, highest, walks, kept);
      continue;
    }
    // No walk waits past test 76 for its first take, so that a test up to
    // `highest` is in the steps.
    for (std::int32_t test = nextFit_[lowest]; test <= highest; ++kept) {
      const std::uint32_t step = fitSteps_[static_cast<std::size_t>(test)];
      walks.starts[kept] = static_cast<std::int16_t>(slot - 1 - test);
      walks.draws[kept] = static_cast<std::int16_t>(slot + 1);
      walks.lists[kept] = step & kListBits;
      test = static_cast<std::int32_t>(step >> kNextFitShift);
    }
  }
  return kept;
}

}  // namespace kelvox
