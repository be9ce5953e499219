/*
 * Plays made-up sounds through clips, sources and the audio system, and checks what reaches the
 * backend. The builders return WAV, Ogg or FLAC bytes, the fixture puts WAV files in a temporary
 * resource folder, and sources play the loaded clips on a backend that writes down the volume of
 * each voice. Engine time passes only as frames are run, so an ending is checked a little before
 * and a little after it is due. The clip cache, resource roots and group volumes are static and
 * have to be put back after use. SDL tests that need a device skip themselves when only the
 * headless backend opens.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/audio/sdl/SdlAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "tests/engine/ResourceTestSupport.h"

namespace {
constexpr float kFrame = 1.0f / 60.0f;

/// A PCM WAV file of silence-free sawtooth samples, `seconds` long.
std::string Wav(double seconds, int rate = 8000, int channels = 1, int bits = 16) {
    const int bytesPerSample = bits / 8;
    // Rounds to whole frames, so the written length can differ slightly from the one asked for:
    // 0.25 s at 22050 Hz is 5512.5 frames, stored as 5513, which reads back as about 0.25002 s.
    const uint32_t frames = static_cast<uint32_t>(std::lround(seconds * rate));
    const uint32_t dataSize = frames * channels * bytesPerSample;
    std::string out;
    // WAV numbers are little-endian. Shifting sends the lowest byte out first whatever the
    // machine's own order, and also allows the three-byte samples of 24-bit sound.
    auto put = [&out](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    out += "RIFF";
    // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of the fmt chunk and 8 of the
    // data chunk's header make 36, plus the samples. Half a second at the default format has 8000
    // data bytes, so 8036 is written.
    put(36 + dataSize, 4);
    out += "WAVEfmt ";
    put(16, 4);
    put(1, 2);  // PCM
    put(channels, 2);
    put(rate, 4);
    put(rate * channels * bytesPerSample, 4);
    put(channels * bytesPerSample, 2);
    put(bits, 2);
    out += "data";
    put(dataSize, 4);
    // One value for each channel of each frame. At 16 bits the steps of 512 wrap after 128 samples
    // (128 * 512 = 65536), which gives the sawtooth.
    for (uint32_t i = 0; i < frames * channels; ++i) put((i * 512) & 0xffff, bytesPerSample);
    return out;
}

void PutLE(std::string& out, uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

/// The two Ogg pages the length is read from: the Vorbis identification header and a last page
/// whose granule position counts the samples, `between` bytes apart. (No audio packets; only the
/// headers matter here.)
std::string OggVorbisHeaders(uint32_t rate, uint64_t samples, size_t between = 0) {
    std::string out;
    // A page carries one packet described by a single length byte, so a packet has to stay under
    // 255 bytes, the value that would mean "continued". The two packets below have 30 and 10.
    auto page = [&out](uint8_t type, uint64_t granule, uint32_t sequence, const std::string& packet) {
        out += "OggS";
        out.push_back(0);
        out.push_back(static_cast<char>(type));
        PutLE(out, granule, 8);
        PutLE(out, 1, 4);  // stream serial number
        PutLE(out, sequence, 4);
        PutLE(out, 0, 4);  // checksum, not checked
        out.push_back(1);
        out.push_back(static_cast<char>(packet.size()));
        out += packet;
    };
    std::string id = std::string("\x01vorbis", 7);
    PutLE(id, 0, 4);
    id.push_back(1);
    PutLE(id, rate, 4);
    id += std::string(12, '\0');  // bit rates
    id.push_back(static_cast<char>(0xb8));
    id.push_back(1);
    // Type 2 marks the first page of a stream; type 4, used below, marks its last.
    page(2, 0, 0, id);
    // Zeros take the place of the audio pages. They contain no "OggS" mark, so a search for the
    // last page can't stop early on them.
    out += std::string(between, '\0');
    page(4, samples, 1, std::string(10, '\0'));
    return out;
}

/// A FLAC stream info block: sample rate and total samples packed big-endian.
std::string FlacHeaders(uint32_t rate, uint64_t samples) {
    std::string out = "fLaC";
    // The length is given because these bytes include zeros, at which a plain C string would end.
    // They announce the last metadata block, of the stream info kind, 0x22 = 34 bytes long: the
    // 10, 8 and 16 bytes that follow.
    out += std::string("\x80\x00\x00\x22", 4);
    out += std::string(10, '\0');
    // From the top: 20 bits of rate, 3 of channels less one (1 is stereo), 5 of bits per sample
    // less one (15 is 16-bit) and 36 of total samples. A sample count of 2^36 or more would spill
    // into the other fields.
    const uint64_t packed = (uint64_t{rate} << 44) | (uint64_t{1} << 41) | (uint64_t{15} << 36) | samples;
    for (int i = 7; i >= 0; --i) out.push_back(static_cast<char>((packed >> (8 * i)) & 0xff));
    out += std::string(16, '\0');
    return out;
}

/// The headless backend, noting the volume each voice was last given and which voices are alive.
class RecordingBackend : public HeadlessAudioBackend {
public:
    // Ordered by voice number, and the tests count on numbers rising with each Play, so begin() is
    // the voice started first. An entry leaves only through Stop; an empty map therefore shows
    // that voices which simply ran out were stopped too.
    std::map<int, float> volumes;
    int Play(const AudioClip& clip, float volume, bool loop) override {
        const int id = HeadlessAudioBackend::Play(clip, volume, loop);
        // Voice 0 means nothing was started, so it gets no entry.
        if (id) volumes[id] = volume;
        return id;
    }
    void SetVolume(int voice, float volume) override {
        // A voice that isn't in the map is passed over; plain assignment would put a stopped voice
        // back and make it look alive.
        if (volumes.count(voice)) volumes[voice] = volume;
    }
    void Stop(int voice) override {
        volumes.erase(voice);
        HeadlessAudioBackend::Stop(voice);
    }
};

// Member order matters here, since destruction runs backwards: the engine goes first while the
// audio system added to it still exists, then the system with its backend, and the folder last.
class AudioTest : public testing::Test {
protected:
    void SetUp() override {
        UseOnlyResourcesIn(folder.path());
        folder.Put("Sound/half.wav", Wav(0.5));
        folder.Put("Sound/long.wav", Wav(2.0));
        engine.AddSystem(&audio);
    }
    void TearDown() override {
        // The roots and the clip cache outlive a test, so whatever stayed in them would be found
        // by the next one.
        Resources::SetRoot("");
        Resources::SetGeneratedRoot("");
        AudioClip::UnloadAll();
    }

    // The scene owns the new source; the pointer is good only until its object is destroyed.
    AudioSource* MakeSource(const char* name = "speaker") {
        return engine.scene().CreateObject(name)->AddComponent<AudioSource>();
    }
    /// Runs frames of 1/60 s until `seconds` of real time have passed since the engine began.
    void RunUntil(double seconds) {
        while (Time::unscaledTime + 1e-6 < seconds) engine.Frame(kFrame);
    }

    TempFolder folder;
    // Owned by `audio`, whose initialiser takes it on the next line, so it must be declared first
    // and never deleted here. The tests keep it only to read the recorded volumes.
    RecordingBackend* backend = new RecordingBackend();
    AudioSystem audio{std::unique_ptr<AudioBackend>(backend)};
    Engine engine;
};

TEST_F(AudioTest, LengthComesFromTheFile) {
    struct Case {
        double seconds;
        int rate, channels, bits;
    };
    // Rate, channels and sample size all vary, so a length worked out from the byte count while
    // ignoring one of them comes out wrong in some row.
    const Case cases[] = {{0.5, 8000, 1, 16}, {0.25, 22050, 2, 16}, {1.0, 11025, 1, 8}, {0.75, 44100, 2, 24}};
    for (const Case& c : cases) {
        const std::string file = folder.Put("Sound/m.wav", Wav(c.seconds, c.rate, c.channels, c.bits));
        // Each pass rewrites the same path. With the cache left full, Load would hand back the
        // clip of the pass before.
        AudioClip::UnloadAll();
        const AudioClip* clip = AudioClip::Load("Sound/m");
        EXPECT_NEAR(clip->length(), c.seconds, 1e-3)
            << c.rate << " Hz, " << c.channels << " ch, " << c.bits << " bit";
        EXPECT_EQ(clip->name(), "m");
        EXPECT_EQ(clip->file(), file);
    }
}

TEST_F(AudioTest, OggAndFlacLengthsComeFromTheirHeaders) {
    // The length is samples over rate: 66150 / 44100 = 1.5 s here and 96000 / 48000 = 2 s for the
    // FLAC file. The 3 MiB gap in the third file defeats a reader that looks only at the
    // beginning.
    folder.Put("Music/a.ogg", OggVorbisHeaders(44100, 66150));
    folder.Put("Music/b.flac", FlacHeaders(48000, 96000));
    // A long track: its last page lies far beyond the headers at the start.
    folder.Put("Music/c.ogg", OggVorbisHeaders(48000, 48000 * 95, 3 << 20));
    EXPECT_NEAR(AudioClip::Load("Music/a")->length(), 1.5, 1e-6);
    EXPECT_NEAR(AudioClip::Load("Music/b")->length(), 2.0, 1e-6);
    EXPECT_NEAR(AudioClip::Load("Music/c")->length(), 95.0, 1e-6);
    EXPECT_EQ(AudioClip::LoadFolder("Music").size(), 3u);
}

TEST_F(AudioTest, ClipsAreCachedByFile) {
    AudioClip* byPath = AudioClip::Load("Sound/half");
    EXPECT_EQ(AudioClip::Load("Sound/half"), byPath);
    // A resource path and a full file name must lead to the same cache entry, or one sound would
    // be held twice.
    EXPECT_EQ(AudioClip::LoadFile(folder / "Sound/half.wav"), byPath);
}

TEST_F(AudioTest, FolderGivesEveryClipInNameOrder) {
    folder.Put("Sound/hero/step/2.wav", Wav(0.1));
    folder.Put("Sound/hero/step/10.wav", Wav(0.1));
    folder.Put("Sound/hero/step/1.wav", Wav(0.1));
    folder.Put("Sound/hero/step/readme.txt", "not a clip");
    std::vector<std::string> names;
    for (const AudioClip* clip : AudioClip::LoadFolder("Sound/hero/step")) names.push_back(clip->name());
    // Names sort as text, so "10" comes before "2", and the text file is left out.
    EXPECT_EQ(names, (std::vector<std::string>{"1", "10", "2"}));
}

TEST_F(AudioTest, MissingOrBrokenClipLogsOnceAndPlaysNothing) {
    // Unlike "none", this file is found and starts with the right marks, but has no usable chunks,
    // so it covers the failure while parsing.
    folder.Put("Sound/broken.wav", "RIFF....WAVEjunk");
    for (const char* path : {"Sound/none", "Sound/broken"}) {
        AudioClip* clip = nullptr;
        EXPECT_EQ(LineCount(CaptureLog([&] { clip = AudioClip::Load(path); })), 1) << path;
        // A failed load still gives a clip, an empty one, which can be handed to a source without
        // a null check.
        ASSERT_NE(clip, nullptr);
        EXPECT_TRUE(clip->empty());
        // The failure is remembered as well, so a sound that is asked for again and again doesn't
        // fill the log.
        EXPECT_EQ(LineCount(CaptureLog([&] { AudioClip::Load(path); })), 0) << path;

        AudioSource* source = MakeSource();
        source->clip = clip;
        source->Play();
        source->PlayOneShot(clip);
        EXPECT_FALSE(source->isPlaying()) << path;
    }
    EXPECT_TRUE(AudioClip::LoadFolder("Sound/nowhere").empty());
}

TEST_F(AudioTest, SourcePlaysForTheClipsLengthOnUnscaledTime) {
    // The game's pause sets the time scale to 0; sound goes on in real time.
    for (float scale : {1.0f, 0.0f, 0.2f}) {
        // A new engine for each scale, because the waits below count unscaled time from zero. The
        // half-second clip must end between 0.45 and 0.55 at every scale.
        Engine fresh;
        fresh.AddSystem(&audio);
        AudioSource* source = fresh.scene().CreateObject("s")->AddComponent<AudioSource>();
        Time::timeScale = scale;
        source->clip = AudioClip::Load("Sound/half");
        source->Play();
        EXPECT_TRUE(source->isPlaying());
        while (Time::unscaledTime + 1e-6 < 0.45) fresh.Frame(kFrame);
        EXPECT_TRUE(source->isPlaying()) << "scale " << scale;
        while (Time::unscaledTime + 1e-6 < 0.55) fresh.Frame(kFrame);
        EXPECT_FALSE(source->isPlaying()) << "scale " << scale;
    }
}

TEST_F(AudioTest, PlayRestartsTheClipFromItsStart) {
    AudioSource* source = MakeSource();
    source->clip = AudioClip::Load("Sound/half");
    source->Play();
    RunUntil(0.4);
    // Starting over at 0.4 moves the end to 0.9, between the two checks below. Had the running
    // voice been left alone, it would have ended at 0.5.
    source->Play();
    RunUntil(0.85);
    EXPECT_TRUE(source->isPlaying());
    RunUntil(0.95);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, LoopKeepsPlayingUntilTurnedOffThenFinishesItsPass) {
    AudioSource* source = MakeSource();
    source->clip = AudioClip::Load("Sound/half");
    source->Play();
    // The game sets the loop flag right after Play.
    source->loop = true;
    // 3.2 lies inside a pass, so clearing the flag has to let the remaining 0.3 s sound instead of
    // cutting it off; the end is then due at 3.5.
    RunUntil(3.2);
    EXPECT_TRUE(source->isPlaying());
    source->loop = false;  // the pass that began at 3.0 is the last
    RunUntil(3.45);
    EXPECT_TRUE(source->isPlaying());
    RunUntil(3.55);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, StopEndsTheClipAndEveryOneShot) {
    AudioSource* source = MakeSource();
    source->clip = AudioClip::Load("Sound/long");
    source->loop = true;
    source->Play();
    source->PlayOneShot(AudioClip::Load("Sound/long"));
    // The source must read as silent at once, while the voices are looked at only after the next
    // frame.
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    engine.Frame(kFrame);
    EXPECT_TRUE(backend->volumes.empty());
}

TEST_F(AudioTest, OneShotsOverlapAndCountAsPlaying) {
    AudioSource* source = MakeSource();
    source->clip = AudioClip::Load("Sound/half");
    source->Play();
    source->PlayOneShot(AudioClip::Load("Sound/long"));
    source->PlayOneShot(AudioClip::Load("Sound/half"));
    // The longest sound decides. The clip and the short shot ended at 0.5, but the 2 s shot keeps
    // the source playing until 2.0.
    RunUntil(1.9);
    EXPECT_TRUE(source->isPlaying());
    RunUntil(2.1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(backend->volumes.empty()) << "ended voices are let go";
}

TEST_F(AudioTest, MuteAndVolumeReachOneShotsAndTheClip) {
    AudioSource* source = MakeSource();
    source->clip = AudioClip::Load("Sound/long");
    source->volume = 0.8f;
    // Muted before Play, so the voices have to start at 0; muting them only at the next frame
    // would let a moment of sound through.
    source->mute = true;
    source->Play();
    source->PlayOneShot(AudioClip::Load("Sound/long"), 0.5f);
    ASSERT_EQ(backend->volumes.size(), 2u);
    for (auto [voice, v] : backend->volumes) EXPECT_EQ(v, 0) << "muted from the start";
    EXPECT_TRUE(source->isPlaying()) << "muted sound still runs";

    source->mute = false;
    engine.Frame(kFrame);
    // The clip was started before the shot, so it has the lower voice number.
    const int clipVoice = backend->volumes.begin()->first;
    const int shotVoice = std::next(backend->volumes.begin())->first;
    EXPECT_FLOAT_EQ(backend->volumes[clipVoice], 0.8f);
    // A one-shot's own volume multiplies the source's: 0.5 * 0.8 = 0.4.
    EXPECT_FLOAT_EQ(backend->volumes[shotVoice], 0.4f);

    source->mute = true;
    engine.Frame(kFrame);
    EXPECT_EQ(backend->volumes[clipVoice], 0);
    EXPECT_EQ(backend->volumes[shotVoice], 0);
}

TEST_F(AudioTest, BadVolumesAreClamped) {
    // NaN has its own row because it fails every ordering comparison, so a plain clamp to 0..1 can
    // let it through.
    const std::pair<float, float> cases[] = {{2.0f, 1.0f}, {-1.0f, 0.0f}, {NAN, 0.0f}, {0.3f, 0.3f}};
    AudioSource* source = MakeSource();
    source->clip = AudioClip::Load("Sound/long");
    for (auto [given, heard] : cases) {
        source->volume = given;
        source->Play();
        // Playing the clip again replaces its former voice, so the count stays at one through all
        // the passes.
        ASSERT_EQ(backend->volumes.size(), 1u);
        EXPECT_FLOAT_EQ(backend->volumes.begin()->second, heard) << given;
    }
}

TEST_F(AudioTest, EachGroupFollowsItsOwnVolumeWithinTheFrame) {
    AudioSource* music = MakeSource("music");
    music->group = AudioGroup::Music;
    music->volume = 0.6f;
    music->clip = AudioClip::Load("Sound/long");
    // No group is set here: a source belongs to the Sound group unless told otherwise.
    AudioSource* effects = MakeSource("effects");
    effects->clip = AudioClip::Load("Sound/long");
    music->Play();
    effects->Play();
    ASSERT_EQ(backend->volumes.size(), 2u);
    const int musicVoice = backend->volumes.begin()->first;
    const int effectVoice = std::next(backend->volumes.begin())->first;

    // What is heard is the source's volume times its group's, the latter held within 0..1. Music
    // at 0.6 with a group at 0.5 gives 0.3; in the last row 2 counts as 1 and NaN as 0.
    const struct {
        float musicVolume, soundVolume, heardMusic, heardEffect;
    } cases[] = {{0.5f, 1, 0.3f, 1}, {1, 0.25f, 0.6f, 0.25f}, {0, 0, 0, 0}, {2, NAN, 0.6f, 0}};
    for (const auto& c : cases) {
        AudioSystem::SetGroupVolume(AudioGroup::Music, c.musicVolume);
        AudioSystem::SetGroupVolume(AudioGroup::Sound, c.soundVolume);
        engine.Frame(kFrame);
        EXPECT_FLOAT_EQ(backend->volumes[musicVoice], c.heardMusic) << c.musicVolume;
        EXPECT_FLOAT_EQ(backend->volumes[effectVoice], c.heardEffect) << c.soundVolume;
    }
    // Group volumes are static, so later tests would inherit the last row's values.
    AudioSystem::SetGroupVolume(AudioGroup::Music, 1);
    AudioSystem::SetGroupVolume(AudioGroup::Sound, 1);
}

TEST_F(AudioTest, PauseHoldsThePlaceAndReadsAsSilent) {
    AudioSource* source = MakeSource();
    source->clip = AudioClip::Load("Sound/half");
    source->Play();
    RunUntil(0.3);
    // 0.2 s of the clip are left. Resumed at 2.0, it is due to end at 2.2, between the last two
    // checks.
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    RunUntil(2.0);
    source->UnPause();
    RunUntil(2.15);
    EXPECT_TRUE(source->isPlaying());
    RunUntil(2.25);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, SwitchingOffStopsAndPlayOnAwakePlaysOnEveryEnable) {
    GameObject* go = engine.scene().CreateObject("music");
    // Switched off during setup, so the clip and playOnAwake are already in place when the object
    // is first enabled.
    go->SetActive(false);
    auto* source = go->AddComponent<AudioSource>();
    source->clip = AudioClip::Load("Sound/long");
    source->loop = true;
    source->playOnAwake = true;
    go->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    go->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    go->SetActive(true);
    EXPECT_TRUE(source->isPlaying());

    source->SetEnabled(false);
    // A disabled source refuses to play and says so in one log line.
    EXPECT_EQ(LineCount(CaptureLog([&] { source->Play(); })), 1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, DestroyingTheObjectStopsItsSound) {
    AudioSource* source = MakeSource();
    source->clip = AudioClip::Load("Sound/long");
    source->Play();
    // Once the source is gone nothing is left to stop its voice, so the removal has to do it.
    engine.scene().Destroy(source->gameObject);
    engine.Frame(kFrame);
    EXPECT_TRUE(backend->volumes.empty());
}

TEST_F(AudioTest, SourcesFollowTheirFieldsWhenTheyPlayAgainAndGoingOnesLeaveTheOthersSounding) {
    AudioSource* first = MakeSource("first");
    AudioSource* middle = MakeSource("middle");
    AudioSource* last = MakeSource("last");
    for (AudioSource* s : {first, middle, last}) {
        s->clip = AudioClip::Load("Sound/half");
        s->Play();
    }
    // Taking out the middle one of three shows whether its neighbours are still updated and their
    // ended voices released.
    engine.scene().Destroy(middle->gameObject);
    RunUntil(1.0);
    EXPECT_FALSE(first->isPlaying());
    EXPECT_TRUE(backend->volumes.empty()) << "every ended voice is let go";

    // Silent sources are passed over; one that plays again follows its fields again.
    first->clip = AudioClip::Load("Sound/long");
    first->Play();
    last->PlayOneShot(AudioClip::Load("Sound/long"), 1.0f);
    // Both volumes change after the voices have started, so only the next frame's update can carry
    // them to the backend.
    first->volume = 0.25f;
    last->volume = 0.5f;
    engine.Frame(kFrame);
    ASSERT_EQ(backend->volumes.size(), 2u);
    EXPECT_FLOAT_EQ(backend->volumes.begin()->second, 0.25f);
    EXPECT_FLOAT_EQ(std::next(backend->volumes.begin())->second, 0.5f);
}

TEST(AudioFallbackTest, SourcesTimeTheirClipsWithoutAnAudioSystem) {
    TempFolder folder;
    const std::string file = folder.Put("half.wav", Wav(0.5));
    Engine engine;
    AudioSource* source = engine.scene().CreateObject("s")->AddComponent<AudioSource>();
    source->clip = AudioClip::LoadFile(file);
    source->Play();
    // 27 frames are 0.45 s and the 6 below bring it to 0.55, either side of the clip's end. With
    // no system added, the source has to keep the time itself.
    for (int i = 0; i < 27; ++i) engine.Frame(kFrame);
    EXPECT_TRUE(source->isPlaying());
    for (int i = 0; i < 6; ++i) engine.Frame(kFrame);
    EXPECT_FALSE(source->isPlaying());
    // There is no fixture here to empty the cache.
    AudioClip::UnloadAll();
}

TEST(SdlAudioTest, NoDeviceLogsOneLineAndFallsBackToHeadless) {
    const char* old = std::getenv("SDL_AUDIODRIVER");
    // Copied, because the later setenv may invalidate the pointer that getenv returned.
    const std::string saved = old ? old : "";
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::unique_ptr<AudioBackend> backend;
    EXPECT_EQ(LineCount(CaptureLog([&] { backend = SdlAudioBackend::Open(); })), 1);
    EXPECT_TRUE(backend->headless());
    if (old) {
        ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    } else {
        ::unsetenv("SDL_AUDIODRIVER");
    }
}

TEST(SdlAudioTest, DeviceBackendPlaysAndRefusesWhatItCannotDecode) {
    TempFolder folder;
    const std::string file = folder.Put("half.wav", Wav(0.5, 22050, 1, 16));
    std::unique_ptr<AudioBackend> backend = SdlAudioBackend::Open();
    if (backend->headless()) GTEST_SKIP() << "no sound device, not even the dummy one";
    const AudioClip clip("half", file, 0.5f);
    const int once = backend->Play(clip, 1, false);
    const int looped = backend->Play(clip, 0.5f, true);
    EXPECT_TRUE(backend->IsPlaying(once));
    EXPECT_TRUE(backend->IsPlaying(looped));
    // Both voices play the same clip; stopping one must leave the other sounding.
    backend->Stop(once);
    EXPECT_FALSE(backend->IsPlaying(once));
    EXPECT_TRUE(backend->IsPlaying(looped));
    backend->Stop(looped);
    EXPECT_FALSE(backend->IsPlaying(looped));
    const AudioClip junk("junk", folder.Put("junk.wav", "not sound"), 1);
    EXPECT_EQ(backend->Play(junk, 1, false), 0);
}

TEST(SdlAudioTest, ALongClipIsHeldDecodedOnlyWhileItPlays) {
    TempFolder folder;
    const AudioClip piece("piece", folder.Put("piece.wav", Wav(60, 22050, 1, 16)), 60);
    const AudioClip shot("shot", folder.Put("shot.wav", Wav(0.5, 22050, 1, 16)), 0.5f);
    std::unique_ptr<AudioBackend> opened = SdlAudioBackend::Open();
    if (opened->headless()) GTEST_SKIP() << "no sound device, not even the dummy one";
    // decodedBytes is reached through the SDL type, so the cast has to wait until the headless
    // fallback is ruled out.
    auto& backend = static_cast<SdlAudioBackend&>(*opened);
    const int effect = backend.Play(shot, 1, false);
    backend.Stop(effect);
    // Taken after the effect has stopped, this is the level the count must return to once no voice
    // plays the long clip.
    const size_t effects = backend.decodedBytes();
    EXPECT_GT(effects, 0u) << "an effect stays decoded";
    const int music = backend.Play(piece, 1, true);
    const int again = backend.Play(piece, 1, true);
    EXPECT_GT(backend.decodedBytes(), effects);
    // The decoded data is shared by both voices and may go only with the last of them; freeing it
    // here would pull it from under `again`.
    backend.Stop(music);
    EXPECT_GT(backend.decodedBytes(), effects) << "a second voice still plays it";
    EXPECT_TRUE(backend.IsPlaying(again));
    backend.Stop(again);
    EXPECT_EQ(backend.decodedBytes(), effects);
    const int later = backend.Play(piece, 1, false);
    EXPECT_TRUE(backend.IsPlaying(later)) << "decoded again when it plays again";
    backend.Stop(later);
}
}  // namespace

namespace {
TEST(SdlAudioTest, LongClipsStreamOneAtATimeAndPauseLoopAndStop) {
    TempFolder folder;
    const std::string file = folder.Put("track.wav", Wav(30, 8000, 1, 16));
    std::unique_ptr<AudioBackend> backend = SdlAudioBackend::Open();
    if (backend->headless()) GTEST_SKIP() << "no sound device, not even the dummy one";
    const AudioClip track("track", file, 30);
    const int music = backend->Play(track, 1, true);
    const int second = backend->Play(track, 1, false);
    ASSERT_NE(music, 0);
    ASSERT_NE(second, 0) << "a second long clip while one streams still plays";
    EXPECT_TRUE(backend->IsPlaying(music));
    backend->SetPaused(music, true);
    // This differs from AudioSource, which reads as not playing while paused.
    EXPECT_TRUE(backend->IsPlaying(music)) << "a paused voice counts as sounding";
    backend->SetPaused(music, false);
    backend->SetVolume(music, 0.3f);
    backend->SetLoop(music, false);
    backend->Update();
    EXPECT_TRUE(backend->IsPlaying(music)) << "its pass plays on";
    backend->Stop(music);
    EXPECT_FALSE(backend->IsPlaying(music));
    EXPECT_TRUE(backend->IsPlaying(second));
    // Started while `second` is still going, so it depends only on the stop of `music` above.
    const int next = backend->Play(track, 1, false);
    EXPECT_TRUE(backend->IsPlaying(next)) << "the stream is free again";
    backend->Stop(second);
    backend->Stop(next);
}
}  // namespace
