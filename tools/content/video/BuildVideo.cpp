/*
 * Paints ninety frames in code and pushes them through libavcodec and libavformat into an MP4
 * file. BuildSampleVideo reuses one frame: PixelAt gives the colour of a point, Paint turns the
 * picture into YUV planes, and Encoder compresses these and writes the packets. Constructing an
 * Encoder opens the output and writes the header, so Encode can follow at once. Finish must come
 * last, because it flushes the encoder and writes the trailer.
 */
#include "content/video/BuildVideo.h"

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/core.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
}

namespace gb {
namespace {

// Portrait, like the game, and small: the clip only has to show that playback works.
constexpr int WIDTH = 360;
constexpr int HEIGHT = 640;
constexpr int FRAME_RATE = 30;
constexpr int FRAME_COUNT = 3 * FRAME_RATE;
constexpr int64_t BIT_RATE = 400'000;

struct Rgb {
    float r, g, b;
};

Rgb Mix(Rgb a, Rgb b, float share) {
    return {a.r + (b.r - a.r) * share, a.g + (b.g - a.g) * share, a.b + (b.b - a.b) * share};
}

/// The picture at frame `index`: the look's navy, a block that bounces across it, and a bar that fills with time.
Rgb PixelAt(int x, int y, int index) {
    constexpr Rgb TOP{34, 49, 122};
    constexpr Rgb BOTTOM{18, 26, 72};
    constexpr Rgb BLOCK{255, 143, 31};
    constexpr Rgb EYE{255, 255, 255};
    constexpr Rgb BAR{92, 200, 72};
    constexpr int SIDE = 96;
    constexpr int BAR_TOP = HEIGHT - 60;
    const float time = static_cast<float>(index) / FRAME_COUNT;

    // The block crosses the 264 free columns and returns once per clip while it hops three times.
    // At index 0 left is 0 and top is 224; at index 45 time is 0.5, so left is 264 and top is 224
    // - 160 = 64.
    const int left = static_cast<int>((WIDTH - SIDE) * (0.5f - 0.5f * std::cos(time * 2 * M_PI)));
    const int top = static_cast<int>(HEIGHT * 0.35f - 160 * std::abs(std::sin(time * 3 * M_PI)));
    if (x >= left && x < left + SIDE && y >= top && y < top + SIDE) {
        const int u = x - left;
        const int v = y - top;
        const bool isEye = v >= 24 && v < 48 && ((u >= 18 && u < 38) || (u >= 58 && u < 78));
        return isEye ? EYE : BLOCK;
    }
    if (y >= BAR_TOP && y < BAR_TOP + 16 && x >= 30 && x < WIDTH - 30) {
        // Multiplying before the integer division keeps the bar moving: index 0 fills 300 * 1 / 90
        // = 3 pixels and index 89 all 300. Dividing first would give 0 until the last frame.
        return x - 30 < (WIDTH - 60) * (index + 1) / FRAME_COUNT ? BAR : Rgb{60, 60, 74};
    }
    return Mix(TOP, BOTTOM, static_cast<float>(y) / HEIGHT);
}

// The limits come before the conversion, since a value such as -3 or 260 does not fit in a byte
// and would wrap.
uint8_t Clamp(float value) {
    return static_cast<uint8_t>(std::lround(std::fmax(0, std::fmin(255, value))));
}

/// Studio-range BT.601, which players assume of MPEG-4 video without a colour tag.
void Paint(AVFrame& frame, int index) {
    std::vector<Rgb> rgb(static_cast<size_t>(WIDTH) * HEIGHT);
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            const Rgb c = PixelAt(x, y, index);
            rgb[y * WIDTH + x] = c;
            // Rows are addressed through linesize because FFmpeg may pad them beyond WIDTH. White
            // gives 16 + 0.859 * 255, about 235, and black gives 16.
            frame.data[0][y * frame.linesize[0] + x] = Clamp(16 + 0.257f * c.r + 0.504f * c.g + 0.098f * c.b);
        }
    }
    for (int y = 0; y < HEIGHT / 2; ++y) {
        for (int x = 0; x < WIDTH / 2; ++x) {
            Rgb sum{0, 0, 0};
            // A chroma sample is the mean of a 2 by 2 block, so WIDTH and HEIGHT must stay even.
            // For x = 1, y = 1 the block is made of pixels 722, 723, 1082 and 1083.
            for (const int at : {0, 1, WIDTH, WIDTH + 1}) {
                const Rgb& c = rgb[2 * y * WIDTH + 2 * x + at];
                sum = {sum.r + c.r / 4, sum.g + c.g / 4, sum.b + c.b / 4};
            }
            frame.data[1][y * frame.linesize[1] + x] = Clamp(128 - 0.148f * sum.r - 0.291f * sum.g + 0.439f * sum.b);
            frame.data[2][y * frame.linesize[2] + x] = Clamp(128 + 0.439f * sum.r - 0.368f * sum.g - 0.071f * sum.b);
        }
    }
}

// FFmpeg reports errors as negative numbers, so zero and positive results both pass.
void Check(int status, const std::string& what) {
    if (status >= 0) return;
    char reason[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(status, reason, sizeof reason);
    throw std::runtime_error(fmt::format("the sample video: {}: {}", what, reason));
}

// Adapts FFmpeg's free functions, which take the address of a pointer and null it, to
// std::unique_ptr. Only the local copy is nulled here.
template <class T, void (*Free)(T**)>
struct Freer {
    void operator()(T* object) const { Free(&object); }
};

class Encoder {
public:
    explicit Encoder(const std::filesystem::path& output) {
        AVFormatContext* raw = nullptr;
        Check(avformat_alloc_output_context2(&raw, nullptr, "mp4", output.c_str()), "choosing the container");
        container.reset(raw);
        // No time or library version in the file, so that every build writes the same bytes.
        container->flags |= AVFMT_FLAG_BITEXACT;

        const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
        if (!codec) throw std::runtime_error("the sample video: this libavcodec has no MPEG-4 encoder");
        context.reset(avcodec_alloc_context3(codec));
        context->width = WIDTH;
        context->height = HEIGHT;
        context->pix_fmt = AV_PIX_FMT_YUV420P;
        // A pts is therefore a frame number: 30 stands for one second.
        context->time_base = {1, FRAME_RATE};
        context->framerate = {FRAME_RATE, 1};
        context->bit_rate = BIT_RATE;
        context->gop_size = FRAME_RATE;
        context->thread_count = 1;
        // MP4 keeps the codec's configuration in its header and not in the packets. The flag has
        // to be set before avcodec_open2, and the parameters copied to the stream after it.
        context->flags |= AV_CODEC_FLAG_BITEXACT | AV_CODEC_FLAG_GLOBAL_HEADER;
        Check(avcodec_open2(context.get(), codec, nullptr), "opening the encoder");

        stream = avformat_new_stream(container.get(), nullptr);
        if (!stream) throw std::runtime_error("the sample video: no stream");
        stream->time_base = context->time_base;
        Check(avcodec_parameters_from_context(stream->codecpar, context.get()), "describing the stream");
        Check(avio_open(&container->pb, output.c_str(), AVIO_FLAG_WRITE), "opening " + output.string());
        Check(avformat_write_header(container.get(), nullptr), "writing the header");
    }

    ~Encoder() {
        // avformat_free_context does not close the file, so this happens here, before the members
        // are destroyed.
        if (container && container->pb) avio_closep(&container->pb);
    }

    // One frame may yield no packet or several, so packets are taken until the encoder asks for
    // more input (EAGAIN) or is drained (EOF). A null frame starts the draining, after which no
    // further frame is accepted.
    void Encode(const AVFrame* frame) {
        Check(avcodec_send_frame(context.get(), frame), "encoding a frame");
        std::unique_ptr<AVPacket, Freer<AVPacket, av_packet_free>> packet(av_packet_alloc());
        for (;;) {
            const int status = avcodec_receive_packet(context.get(), packet.get());
            if (status == AVERROR(EAGAIN) || status == AVERROR_EOF) return;
            Check(status, "taking a packet");
            // The muxer may change the stream's time base while writing the header. With 1/15360,
            // for example, pts 2 would become 2 * 512 = 1024.
            av_packet_rescale_ts(packet.get(), context->time_base, stream->time_base);
            packet->stream_index = stream->index;
            Check(av_interleaved_write_frame(container.get(), packet.get()), "writing a packet");
        }
    }

    void Finish() {
        Encode(nullptr);
        Check(av_write_trailer(container.get()), "writing the trailer");
    }

    AVCodecContext& Context() const { return *context; }

private:
    static void FreeContainer(AVFormatContext** context) { avformat_free_context(*context); }

    std::unique_ptr<AVFormatContext, Freer<AVFormatContext, FreeContainer>> container;
    std::unique_ptr<AVCodecContext, Freer<AVCodecContext, avcodec_free_context>> context;
    AVStream* stream = nullptr;
};

}  // namespace

void BuildSampleVideo(const std::filesystem::path& output) {
    av_log_set_level(AV_LOG_ERROR);
    Encoder encoder(output);
    std::unique_ptr<AVFrame, Freer<AVFrame, av_frame_free>> frame(av_frame_alloc());
    // av_frame_get_buffer sizes the planes from these three fields, so they are set first.
    frame->format = AV_PIX_FMT_YUV420P;
    frame->width = WIDTH;
    frame->height = HEIGHT;
    Check(av_frame_get_buffer(frame.get(), 0), "making a frame");
    for (int index = 0; index < FRAME_COUNT; ++index) {
        // The encoder may still hold a reference to the buffer. The frame then gets a buffer of
        // its own, and Paint cannot alter a picture that is still in use.
        Check(av_frame_make_writable(frame.get()), "reusing a frame");
        Paint(*frame, index);
        frame->pts = index;
        encoder.Encode(frame.get());
    }
    encoder.Finish();
}

}  // namespace gb
