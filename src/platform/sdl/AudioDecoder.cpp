#include "platform/AudioDecoder.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <new>
#include <system_error>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/mem.h>
#include <libswresample/swresample.h>
}

namespace oppelby {
namespace {

namespace fs = std::filesystem;

struct FormatCloser {
    void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
};
struct CodecFreer {
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
struct ResamplerFreer {
    void operator()(SwrContext* context) const { swr_free(&context); }
};
struct FrameFreer {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct PacketFreer {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
using FormatPtr = std::unique_ptr<AVFormatContext, FormatCloser>;
using CodecPtr = std::unique_ptr<AVCodecContext, CodecFreer>;
using ResamplerPtr = std::unique_ptr<SwrContext, ResamplerFreer>;
using FramePtr = std::unique_ptr<AVFrame, FrameFreer>;
using PacketPtr = std::unique_ptr<AVPacket, PacketFreer>;

constexpr const char* kMissing = "Cannot find the sound file";
constexpr const char* kFolder = "That is a folder, not a sound file";
constexpr const char* kUnreadable = "Cannot read the sound file";
constexpr const char* kEmpty = "The sound file is empty";
constexpr const char* kNotSound = "Not a sound file";
constexpr const char* kNoSound = "The file holds no sound";
constexpr const char* kUnknownKind = "This kind of sound cannot be played";
constexpr const char* kDamaged = "The sound file is damaged";
constexpr const char* kTooLong = "The sound is too long";
constexpr const char* kNoMemory = "Not enough memory for the sound";

// Far beyond any sound a game plays; it stops a damaged header or a runaway
// decoder from filling the memory.
constexpr std::size_t kMaxSamples = std::size_t{30} * 60 * kMixerRate * kMixerChannels;
// Garbage that a demuxer takes for packets can go on for the rest of the file
// without giving a single sample; past this many the rest is not worth reading.
constexpr int kMaxPacketsWithoutSound = 4096;

void QuietFfmpegOnce() {
    // Damaged files are reported through the error text; the log would repeat
    // it for every bad packet on the terminal.
    static std::once_flag s_quiet;
    std::call_once(s_quiet, [] { av_log_set_level(AV_LOG_QUIET); });
}

std::shared_ptr<const PcmBuffer> Fail(std::string* error, const char* reason) {
    if (error != nullptr) {
        *error = reason;
    }
    return nullptr;
}

// A layout may hold an allocated channel map.
struct ChannelLayout {
    ChannelLayout() = default;
    ~ChannelLayout() { av_channel_layout_uninit(&value); }
    ChannelLayout(const ChannelLayout&) = delete;
    ChannelLayout& operator=(const ChannelLayout&) = delete;

    AVChannelLayout value{};
};

// One stream decoded and converted to the mixer's format.
class StreamDecoder {
public:
    StreamDecoder(AVCodecContext* codec, std::vector<std::int16_t>& out)
        : m_pCodec(codec), m_cOut(out), m_ptrFrame(av_frame_alloc()) {}

    bool Ready() const { return m_ptrFrame != nullptr; }
    bool Stopped() const { return m_bTooLong || m_bNoMemory; }
    bool TooLong() const { return m_bTooLong; }
    bool NoMemory() const { return m_bNoMemory; }
    int PacketsWithoutSound() const { return m_nPacketsWithoutSound; }

    // A packet the decoder refuses is dropped; the next one may be whole again.
    // Nothing (null) drains the decoder and the resampler.
    void Decode(const AVPacket* packet) {
        const std::size_t before = m_cOut.size();
        int sent = avcodec_send_packet(m_pCodec, packet);
        if (sent == AVERROR(EAGAIN)) {
            ReceiveFrames();
            // Still full after giving up its frames: the decoder makes no
            // progress, and waiting on it would never end.
            sent = avcodec_send_packet(m_pCodec, packet);
        }
        if (sent >= 0 || packet == nullptr) {
            ReceiveFrames();
        }
        if (packet == nullptr) {
            Flush();
        }
        m_nPacketsWithoutSound = m_cOut.size() > before ? 0 : m_nPacketsWithoutSound + 1;
    }

private:
    void ReceiveFrames() {
        // A decoder that reports errors without end would keep this loop
        // going; a few in a row mean the packet is lost.
        int errors = 0;
        while (!Stopped() && errors < 8) {
            const int received = avcodec_receive_frame(m_pCodec, m_ptrFrame.get());
            if (received == AVERROR(EAGAIN) || received == AVERROR_EOF) {
                return;
            }
            if (received < 0) {
                ++errors;
                continue;
            }
            Convert(*m_ptrFrame);
            av_frame_unref(m_ptrFrame.get());
        }
    }

    void Convert(const AVFrame& frame) {
        if (frame.nb_samples <= 0 || frame.sample_rate <= 0 || frame.ch_layout.nb_channels <= 0) {
            return;
        }
        if (!m_ptrResampler || frame.sample_rate != m_nInputRate ||
            frame.format != m_nInputFormat ||
            av_channel_layout_compare(&frame.ch_layout, &m_inputLayout.value) != 0) {
            // A stream may change its format part-way; what the old
            // resampler still holds belongs before the new frames.
            Flush();
            if (!StartResampler(frame)) {
                return;
            }
        }
        // swr_convert only reads the planes, but C++ will not add the const
        // two pointers down by itself.
        Append(const_cast<const std::uint8_t**>(frame.extended_data), frame.nb_samples);
    }

    bool StartResampler(const AVFrame& frame) {
        m_ptrResampler.reset();
        av_channel_layout_uninit(&m_inputLayout.value);
        if (av_channel_layout_copy(&m_inputLayout.value, &frame.ch_layout) < 0) {
            return false;
        }
        m_nInputRate = frame.sample_rate;
        m_nInputFormat = frame.format;
        ChannelLayout input;
        if (frame.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
            av_channel_layout_default(&input.value, frame.ch_layout.nb_channels);
        } else if (av_channel_layout_copy(&input.value, &frame.ch_layout) < 0) {
            return false;
        }
        ChannelLayout stereo;
        av_channel_layout_default(&stereo.value, kMixerChannels);
        SwrContext* context = nullptr;
        const int made = swr_alloc_set_opts2(
            &context, &stereo.value, AV_SAMPLE_FMT_S16, kMixerRate, &input.value,
            static_cast<AVSampleFormat>(frame.format), frame.sample_rate, 0, nullptr);
        m_ptrResampler.reset(context);
        if (made < 0) {
            return false;
        }
        // The default mix lowers a mono centre by 3 dB on each side; a mono
        // sound should play as loud as the same sound in stereo.
        const double monoToBoth[] = {1.0, 1.0};
        if (input.value.nb_channels == 1 &&
            swr_set_matrix(m_ptrResampler.get(), monoToBoth, 1) < 0) {
            return false;
        }
        if (swr_init(m_ptrResampler.get()) < 0) {
            m_ptrResampler.reset();
            return false;
        }
        return true;
    }

    // Null input drains what the resampler holds back for its filter.
    void Append(const std::uint8_t** input, int inputFrames) {
        while (m_ptrResampler && !Stopped()) {
            const int room = swr_get_out_samples(m_ptrResampler.get(), inputFrames);
            if (room <= 0) {
                return;
            }
            const std::size_t start = m_cOut.size();
            const std::size_t wanted = static_cast<std::size_t>(room) * kMixerChannels;
            if (wanted > kMaxSamples - std::min(start, kMaxSamples)) {
                m_bTooLong = true;
                return;
            }
            try {
                m_cOut.resize(start + wanted);
            } catch (const std::bad_alloc&) {
                m_bNoMemory = true;
                return;
            }
            auto* target = reinterpret_cast<std::uint8_t*>(m_cOut.data() + start);
            const int made = swr_convert(m_ptrResampler.get(), &target, room, input, inputFrames);
            m_cOut.resize(start + static_cast<std::size_t>(std::max(made, 0)) * kMixerChannels);
            if (input != nullptr || made <= 0) {
                return;
            }
        }
    }

    void Flush() { Append(nullptr, 0); }

    AVCodecContext* m_pCodec;
    std::vector<std::int16_t>& m_cOut;
    FramePtr m_ptrFrame;
    ResamplerPtr m_ptrResampler;
    ChannelLayout m_inputLayout;
    int m_nInputRate = 0;
    int m_nInputFormat = -1;
    int m_nPacketsWithoutSound = 0;
    bool m_bTooLong = false;
    bool m_bNoMemory = false;
};

const char* OpenFailure(int code) {
    if (code == AVERROR(ENOENT)) {
        return kMissing;
    }
    if (code == AVERROR(ENOMEM)) {
        return kNoMemory;
    }
    if (code == AVERROR(EACCES) || code == AVERROR(EPERM) || code == AVERROR(EIO)) {
        return kUnreadable;
    }
    // Probing garbage fails in many ways, not only as invalid data.
    return kNotSound;
}

}  // namespace

std::shared_ptr<const PcmBuffer> DecodeAudioFile(const fs::path& realPath, std::string* error) {
    QuietFfmpegOnce();
    std::error_code problem;
    const fs::file_status status = fs::status(realPath, problem);
    if (!fs::exists(status)) {
        return Fail(error, problem && problem != std::errc::no_such_file_or_directory ? kUnreadable
                                                                                      : kMissing);
    }
    if (fs::is_directory(status)) {
        return Fail(error, kFolder);
    }
    // A pipe or a device could be read without end.
    if (!fs::is_regular_file(status)) {
        return Fail(error, kNotSound);
    }
    const std::uintmax_t bytes = fs::file_size(realPath, problem);
    if (!problem && bytes == 0) {
        return Fail(error, kEmpty);
    }

    FormatPtr format(avformat_alloc_context());
    if (!format) {
        return Fail(error, kNoMemory);
    }
    // Some formats name other files or addresses to read; a sound file of the
    // game may only ever read files. The "file:" prefix keeps a colon in a
    // name from being taken for a protocol.
    format->protocol_whitelist = av_strdup("file");
    if (format->protocol_whitelist == nullptr) {
        return Fail(error, kNoMemory);
    }
    const std::string url = "file:" + realPath.string();
    AVFormatContext* opened = format.release();
    const int openResult = avformat_open_input(&opened, url.c_str(), nullptr, nullptr);
    format.reset(opened);
    if (openResult < 0) {
        return Fail(error, OpenFailure(openResult));
    }
    // Failing here leaves the streams less described, which the decoder may
    // still cope with.
    static_cast<void>(avformat_find_stream_info(format.get(), nullptr));

    const AVCodec* codecKind = nullptr;
    const int streamIndex =
        av_find_best_stream(format.get(), AVMEDIA_TYPE_AUDIO, -1, -1, &codecKind, 0);
    if (streamIndex == AVERROR_DECODER_NOT_FOUND) {
        return Fail(error, kUnknownKind);
    }
    if (streamIndex < 0 || codecKind == nullptr) {
        return Fail(error, kNoSound);
    }
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        if (static_cast<int>(i) != streamIndex) {
            format->streams[i]->discard = AVDISCARD_ALL;
        }
    }
    const AVStream& stream = *format->streams[streamIndex];
    CodecPtr codec(avcodec_alloc_context3(codecKind));
    if (!codec) {
        return Fail(error, kNoMemory);
    }
    if (avcodec_parameters_to_context(codec.get(), stream.codecpar) < 0) {
        return Fail(error, kDamaged);
    }
    codec->pkt_timebase = stream.time_base;
    if (avcodec_open2(codec.get(), codecKind, nullptr) < 0) {
        return Fail(error, kDamaged);
    }

    auto sound = std::make_shared<PcmBuffer>();
    const double claimedSeconds = static_cast<double>(format->duration) / AV_TIME_BASE;
    if (claimedSeconds > 0.0 && claimedSeconds * kMixerRate * kMixerChannels < kMaxSamples) {
        // A little more than the container claims saves the copies of
        // growing; an untouched reserve costs no memory until written.
        try {
            sound->samples.reserve(static_cast<std::size_t>((claimedSeconds + 1.0) * kMixerRate) *
                                   kMixerChannels);
        } catch (const std::bad_alloc&) {
            // A damaged header may claim more than there is memory for; if
            // the sound really is that long, growing finds out.
        }
    }
    StreamDecoder decoder(codec.get(), sound->samples);
    PacketPtr packet(av_packet_alloc());
    if (!packet || !decoder.Ready()) {
        return Fail(error, kNoMemory);
    }
    // A read error part-way ends the sound there, as the end of the file would.
    while (!decoder.Stopped() && decoder.PacketsWithoutSound() < kMaxPacketsWithoutSound &&
           av_read_frame(format.get(), packet.get()) >= 0) {
        if (packet->stream_index == streamIndex) {
            decoder.Decode(packet.get());
        }
        av_packet_unref(packet.get());
    }
    decoder.Decode(nullptr);

    if (decoder.NoMemory()) {
        return Fail(error, kNoMemory);
    }
    if (decoder.TooLong()) {
        return Fail(error, kTooLong);
    }
    if (sound->samples.empty()) {
        return Fail(error, kDamaged);
    }
    if (sound->samples.capacity() - sound->samples.size() > std::size_t{kMixerRate} * 2) {
        sound->samples.shrink_to_fit();
    }
    return sound;
}

}  // namespace oppelby
