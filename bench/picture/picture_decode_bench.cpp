// Refusing a PNG of 0.87 MB whose header claims 30000 x 30000 pixels (its data, all
// zeros, would inflate to 900 MB), beside decoding a 2048 x 2048 PNG of the same kind
// as the baseline of the same run: the refusal reads the header alone.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "library/picture/decode.h"

namespace {

namespace picture = library::picture;

void putBig32(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

void chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    putBig32(out, static_cast<uint32_t>(data.size()));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    putBig32(out,
             static_cast<uint32_t>(crc32(0, &out[start], static_cast<uInt>(out.size() - start))));
}

// Raw deflate of count zero bytes, ending with a full flush (so every such piece is
// the same, whatever came before it) or, last, the final block.
std::vector<uint8_t> deflatedZeros(size_t count, bool last) {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
    const std::vector<uint8_t> zeros(count, 0);
    std::vector<uint8_t> out(deflateBound(&stream, count) + 16);
    stream.next_in = const_cast<Bytef*>(zeros.data());
    stream.avail_in = static_cast<uInt>(count);
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, last ? Z_FINISH : Z_FULL_FLUSH);
    out.resize(out.size() - stream.avail_out);
    deflateEnd(&stream);
    return out;
}

// A grey PNG of the given size whose every byte of data (filter bytes and pixels) is 0:
// the zlib stream is pieces of 1 MiB of zeros, and the checksum of n zeros is 1 + n << 16.
std::vector<uint8_t> blackPng(uint32_t side) {
    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    putBig32(header, side);
    putBig32(header, side);
    header.insert(header.end(), {8, 0, 0, 0, 0});  // 8-bit grey, not interlaced
    chunk(out, "IHDR", header);
    constexpr size_t PIECE = size_t{1} << 20;
    const uint64_t total = uint64_t{side} * (side + 1);
    std::vector<uint8_t> data = {0x78, 0xDA};
    const std::vector<uint8_t> piece = deflatedZeros(PIECE, false);
    for (uint64_t i = 0; i < total / PIECE; ++i)
        data.insert(data.end(), piece.begin(), piece.end());
    const std::vector<uint8_t> rest = deflatedZeros(total % PIECE, true);
    data.insert(data.end(), rest.begin(), rest.end());
    putBig32(data, static_cast<uint32_t>((total % 65521) << 16 | 1));
    chunk(out, "IDAT", data);
    chunk(out, "IEND", {});
    return out;
}

// Decodes a black PNG of side x side pixels, which must give `expected`.
void decodeBlackPng(benchmark::State& state, uint32_t side, picture::Decoded expected) {
    const std::vector<uint8_t> file = blackPng(side);
    state.counters["file_MB"] = static_cast<double>(file.size()) / 1e6;
    picture::RgbaImage image;
    if (picture::decodePicture(file.data(), file.size(), &image) != expected)
        state.SkipWithError("the PNG is not decoded or refused as it should be");
    for (auto _ : state)
        benchmark::DoNotOptimize(picture::decodePicture(file.data(), file.size(), &image));
}
BENCHMARK_CAPTURE(decodeBlackPng, decode2048, 2048, picture::Decoded::OK)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decodeBlackPng, refuse30000, 30000, picture::Decoded::TOO_LARGE)
    ->Unit(benchmark::kMillisecond);

}  // namespace
