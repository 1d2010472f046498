// How long the image conversions take for a profile with every field in use.
#include <benchmark/benchmark.h>

#include "bench/sample_profile.h"
#include "model/memory_image.h"

namespace {

using qm310::model::DecodeImage;
using qm310::model::EncodeImage;

void BM_EncodeImage(benchmark::State& state) {
    // Built before the loop, so only the encoding is timed and not the making of the sample.
    const qm310::model::RadioProfile profile = qm310::bench::fullProfile();
    for (auto _ : state) {
        auto image = EncodeImage(profile);
        // Without a use of the result the optimizer could drop the encoding being measured.
        benchmark::DoNotOptimize(image.data());
    }
    state.SetBytesProcessed(state.iterations() * qm310::model::kImageSize);
}
BENCHMARK(BM_EncodeImage);

void BM_DecodeImage(benchmark::State& state) {
    const auto image = EncodeImage(qm310::bench::fullProfile());
    for (auto _ : state) {
        // A fresh profile each pass keeps earlier results out of the decode; its construction and
        // destruction count in the time.
        qm310::model::RadioProfile profile;
        DecodeImage(image, profile);
        benchmark::DoNotOptimize(&profile);
    }
    // Counts image bytes read, so the rate compares with the encoder's, which counts image bytes
    // produced.
    state.SetBytesProcessed(state.iterations() * qm310::model::kImageSize);
}
BENCHMARK(BM_DecodeImage);

}  // namespace

BENCHMARK_MAIN();
