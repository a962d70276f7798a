/*
 * Opens a file or URL and turns its packets into RGBA pictures and 16-bit stereo sound, each with
 * a start in seconds. The constructor opens the input first, because the tracks are chosen from
 * its streams. Read then offers each packet to both tracks, and the one it does not belong to
 * yields nothing. Library results go through Check, which throws on failure.
 */
#include "engine/video/VideoDecoder.h"

#include <cstring>
#include <stdexcept>

namespace gb {
namespace {

constexpr int SOUND_SAMPLE_RATE = 48000;
constexpr double FALLBACK_FRAMES_PER_SECOND = 30;
// Twenty seconds.
constexpr const char* NETWORK_TIMEOUT_MICROSECONDS = "20000000";

}  // namespace

// The library clears the pointer that it is given, which here is only this call's copy.
void VideoDecoder::Free::operator()(AVFormatContext* format) const {
    VideoLibrary::Get().avformat_close_input(&format);
}
void VideoDecoder::Free::operator()(AVCodecContext* codec) const {
    VideoLibrary::Get().avcodec_free_context(&codec);
}
void VideoDecoder::Free::operator()(AVFrame* frame) const {
    VideoLibrary::Get().av_frame_free(&frame);
}
void VideoDecoder::Free::operator()(AVPacket* packet) const {
    VideoLibrary::Get().av_packet_free(&packet);
}
void VideoDecoder::Free::operator()(SwrContext* resampler) const {
    VideoLibrary::Get().swr_free(&resampler);
}
void VideoDecoder::Free::operator()(SwsContext* scaler) const {
    VideoLibrary::Get().sws_freeContext(scaler);
}

VideoDecoder::VideoDecoder(const std::string& address, std::atomic<bool>& cancelled) {
    av.av_log_set_level(AV_LOG_QUIET);
    OpenInput(address, cancelled);
    picture = OpenTrack(AVMEDIA_TYPE_VIDEO);
    if (!picture.stream) throw std::runtime_error("it has no picture in a known format");
    // Sound is optional: without it the track has no stream, and Decode returns nothing for it.
    sound = OpenTrack(AVMEDIA_TYPE_AUDIO);
    // Left without settings, since swr_convert_frame configures it from the first frames it gets.
    resampler.reset(av.swr_alloc());
}

void VideoDecoder::OpenInput(const std::string& address, std::atomic<bool>& cancelled) {
    AVFormatContext* context = av.avformat_alloc_context();
    // The library polls this while it blocks, and a nonzero answer breaks off the call. It keeps
    // the flag's address, so the flag must outlive the decoder.
    context->interrupt_callback = {[](void* flag) -> int { return *static_cast<std::atomic<bool>*>(flag); },
                                   &cancelled};
    AVDictionary* options = nullptr;
    av.av_dict_set(&options, "rw_timeout", NETWORK_TIMEOUT_MICROSECONDS, 0);
    av.av_dict_set(&options, "tls_verify", "1", 0);
    const int result = av.avformat_open_input(&context, address.c_str(), nullptr, &options);
    av.av_dict_free(&options);
    // Taken over only now, because a failed open frees the context and sets the pointer to null.
    // It comes before Check, so that a later throw still closes the input.
    format.reset(context);
    Check(result);
    Check(av.avformat_find_stream_info(context, nullptr));
}

VideoDecoder::Track VideoDecoder::OpenTrack(AVMediaType type) {
    const AVCodec* codec = nullptr;
    const int index = av.av_find_best_stream(format.get(), type, -1, -1, &codec, 0);
    // No such stream, or no decoder for it, gives an empty track. Later failures throw.
    if (index < 0) return {};
    Track track{format->streams[index], Owned<AVCodecContext>(av.avcodec_alloc_context3(codec))};
    Check(av.avcodec_parameters_to_context(track.codec.get(), track.stream->codecpar));
    Check(av.avcodec_open2(track.codec.get(), codec, nullptr));
    return track;
}

VideoDecoder::Output VideoDecoder::Read() {
    const Owned<AVPacket> packet(av.av_packet_alloc());
    const int result = av.av_read_frame(format.get(), packet.get());
    // The end of the input is no error. It flushes both codecs, after which they refuse more
    // input, so Read must not be called again after the last output.
    Output output{.isLast = result == AVERROR_EOF};
    if (!output.isLast) Check(result);

    // No packet tells a codec to hand over the frames that it still holds.
    const AVPacket* input = output.isLast ? nullptr : packet.get();
    for (const auto& frame : Decode(picture, input)) output.frames.push_back(ToPicture(*frame));
    for (const auto& frame : Decode(sound, input)) output.sounds.push_back(ToSound(*frame));
    return output;
}

std::vector<VideoDecoder::Owned<AVFrame>> VideoDecoder::Decode(Track& track, const AVPacket* packet) {
    std::vector<Owned<AVFrame>> frames;
    if (!track.stream || (packet && packet->stream_index != track.stream->index)) return frames;
    Check(av.avcodec_send_packet(track.codec.get(), packet));
    // One packet may yield no frame or several. Taking all of them until the codec asks for more
    // input keeps it ready for the next send.
    while (true) {
        Owned<AVFrame> frame(av.av_frame_alloc());
        const int result = av.avcodec_receive_frame(track.codec.get(), frame.get());
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return frames;
        Check(result);
        frames.push_back(std::move(frame));
    }
}

double VideoDecoder::StartOf(const Track& track, const AVFrame& frame) const {
    if (frame.best_effort_timestamp == AV_NOPTS_VALUE) return track.nextStart;
    // The container's start is subtracted, so that the video begins near 0. A timestamp of 180000
    // at a time base of 1/90000 is 2 s, and with a start of 1400000 microseconds the result is 0.6
    // s.
    const double origin = format->start_time == AV_NOPTS_VALUE ? 0 : 1.0 * format->start_time / AV_TIME_BASE;
    return frame.best_effort_timestamp * av_q2d(track.stream->time_base) - origin;
}

VideoFrame VideoDecoder::ToPicture(const AVFrame& frame) {
    // The call returns the same scaler while size and format stay the same, and else frees it and
    // makes another. So ownership is released to it first. The size is kept; only the pixel format
    // changes.
    scaler.reset(av.sws_getCachedContext(scaler.release(), frame.width, frame.height,
                                         static_cast<AVPixelFormat>(frame.format), frame.width, frame.height,
                                         AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!scaler) throw std::runtime_error("its pixel format is unknown");

    // The scaler writes past the end of a row, so it needs the library's own padded buffer.
    const Owned<AVFrame> converted(av.av_frame_alloc());
    converted->format = AV_PIX_FMT_RGBA;
    converted->width = frame.width;
    converted->height = frame.height;
    Check(av.av_frame_get_buffer(converted.get(), 0));
    Check(
        av.sws_scale(scaler.get(), frame.data, frame.linesize, 0, frame.height, converted->data, converted->linesize));

    const AVRational rate = picture.stream->avg_frame_rate;
    VideoFrame result{.start = StartOf(picture, frame), .bitmap = Bitmap(frame.width, frame.height)};
    // A frame lasts one average frame time, 0.04 s at 25 frames a second, or 1/30 s when the rate
    // is unknown.
    result.end = result.start + 1 / (rate.num > 0 && rate.den > 0 ? av_q2d(rate) : FALLBACK_FRAMES_PER_SECOND);
    picture.nextStart = result.end;
    // Rows are copied one by one, since the converted ones may have padding after their 4 bytes
    // per pixel.
    for (int y = 0; y < frame.height; ++y) {
        std::memcpy(result.bitmap.At(0, y), converted->data[0] + y * converted->linesize[0], 4 * frame.width);
    }
    return result;
}

VideoSound VideoDecoder::ToSound(AVFrame& frame) {
    // Some inputs give only a channel count. The resampler needs to know which channel is which to
    // mix them to stereo, so the usual layout for that count is filled in.
    if (frame.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
        av.av_channel_layout_default(&frame.ch_layout, frame.ch_layout.nb_channels);
    }
    const Owned<AVFrame> converted(av.av_frame_alloc());
    converted->format = AV_SAMPLE_FMT_S16;
    converted->sample_rate = SOUND_SAMPLE_RATE;
    av.av_channel_layout_default(&converted->ch_layout, 2);
    // This also allocates the output's buffer, as none is set.
    Check(av.swr_convert_frame(resampler.get(), converted.get(), &frame));

    const auto* samples = reinterpret_cast<const std::int16_t*>(converted->data[0]);
    // Left and right are interleaved, so 1024 samples are 2048 values.
    VideoSound result{StartOf(sound, frame), {SOUND_SAMPLE_RATE, 2, {samples, samples + 2 * converted->nb_samples}}};
    sound.nextStart = result.start + result.pcm.Seconds();
    return result;
}

void VideoDecoder::Check(int result) const {
    // Positive results are successes too, such as the scaler's row count.
    if (result >= 0) return;
    char reason[AV_ERROR_MAX_STRING_SIZE] = {};
    av.av_strerror(result, reason, sizeof reason);
    throw std::runtime_error(reason);
}

}  // namespace gb
