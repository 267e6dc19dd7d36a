#pragma once

// The page's functions the web backend calls (industry_library.js).

#include <cstdint>

extern "C" {
int industry_gl_open();
// Makes the program, buffers and white picture again on a context given back; 0 when it cannot.
int industry_gl_restore();
void industry_gl_clear();
void industry_gl_clip(int x, int y, int width, int height);
int industry_gl_texture(const std::uint8_t* rgba, int width, int height);
void industry_gl_free(int texture);
void industry_gl_draw(int texture, const float* vertices, int vertexCount, const int* indices, int indexCount,
                      int r, int g, int b, int a);
int industry_text(const char* text, int pixelSize, int bold, int align, int wrapWidth, int* size);
void industry_text_size(const char* text, int pixelSize, int bold, int wrapWidth, int* size);
// The canvas's width and height and the page's safe area at its top and bottom, in canvas pixels.
void industry_canvas_size(int* size);
// Tells the page the design area the canvas's shape gave.
void industry_design_size(double width, double height);

int industry_audio_ready();
int industry_audio_clip(const std::int16_t* samples, int count, int sampleRate);
void industry_audio_forget_clip(int clip);
int industry_audio_play(int clip, float volume, float pitch, int loop, float offsetSeconds);
void industry_audio_volume(int voice, float volume);
void industry_audio_stop(int voice);

void industry_storage_mount(const char* folder, void (*ready)(int persistent));
void industry_storage_sync();
int industry_storage_busy();
// Reloads the page once the storage holds what was last written, unless the page keeps no storage.
void industry_restart_when_stored();

// Offers the bytes as a download of that name; 0 when the browser refused.
int industry_file_give(const std::uint8_t* bytes, int size, const char* name);
// Opens the page's file picker; the page answers through industry_file_room and industry_file_picked.
void industry_file_take(int maxBytes);

// Tells the page a frame was stepped, the game time it stepped, the stalled time credited before it, how
// long its step and drawing took, whether it put a new picture on the canvas (1) or left the last, and
// the frames a second the game paces itself at (the full rate, or the idle rate when left alone).
void industry_frame_drawn(double stepSeconds, double skippedSeconds, double workMilliseconds, int shown,
                          double framesPerSecond);
// Tells the page the frame just drawn is the first to show a milestone of the start ("playable").
void industry_milestone_shown(const char* name);
}
