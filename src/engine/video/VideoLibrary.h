#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace gb {

/// The decoding libraries' functions. They bring 120 MB of code, so they are loaded on first use and never linked.
class VideoLibrary {
public:
    /// Any thread. Throws when a library is not installed.
    static const VideoLibrary& Get();

private:
    VideoLibrary() = default;
    static void* Find(const char* name);

public:
// `name` is joined to `::`, so it cannot stand in parentheses.
// NOLINTNEXTLINE(bugprone-macro-parentheses)
#define GB_VIDEO_FUNCTION(name) decltype(&::name) name = reinterpret_cast<decltype(&::name)>(Find(#name))
    GB_VIDEO_FUNCTION(av_channel_layout_default);
    GB_VIDEO_FUNCTION(av_dict_free);
    GB_VIDEO_FUNCTION(av_dict_set);
    GB_VIDEO_FUNCTION(av_find_best_stream);
    GB_VIDEO_FUNCTION(av_frame_alloc);
    GB_VIDEO_FUNCTION(av_frame_free);
    GB_VIDEO_FUNCTION(av_frame_get_buffer);
    GB_VIDEO_FUNCTION(av_log_set_level);
    GB_VIDEO_FUNCTION(av_packet_alloc);
    GB_VIDEO_FUNCTION(av_packet_free);
    GB_VIDEO_FUNCTION(av_read_frame);
    GB_VIDEO_FUNCTION(av_strerror);
    GB_VIDEO_FUNCTION(avcodec_alloc_context3);
    GB_VIDEO_FUNCTION(avcodec_free_context);
    GB_VIDEO_FUNCTION(avcodec_open2);
    GB_VIDEO_FUNCTION(avcodec_parameters_to_context);
    GB_VIDEO_FUNCTION(avcodec_receive_frame);
    GB_VIDEO_FUNCTION(avcodec_send_packet);
    GB_VIDEO_FUNCTION(avformat_alloc_context);
    GB_VIDEO_FUNCTION(avformat_close_input);
    GB_VIDEO_FUNCTION(avformat_find_stream_info);
    GB_VIDEO_FUNCTION(avformat_open_input);
    GB_VIDEO_FUNCTION(swr_alloc);
    GB_VIDEO_FUNCTION(swr_convert_frame);
    GB_VIDEO_FUNCTION(swr_free);
    GB_VIDEO_FUNCTION(sws_freeContext);
    GB_VIDEO_FUNCTION(sws_getCachedContext);
    GB_VIDEO_FUNCTION(sws_scale);
#undef GB_VIDEO_FUNCTION
};

}  // namespace gb
