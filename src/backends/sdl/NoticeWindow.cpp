/*
 * Builds one short-lived window, renders the text once into a texture, then polls events and
 * repaints until a closing event or the deadline. The renderer, the font and the texture are each
 * optional: without one of them the player gets an emptier window, and only a missing window makes
 * the call fail.
 */
#include "backends/sdl/NoticeWindow.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace mz {

bool showNoticeWindow(const std::string& title, const std::string& text, const FontFile& font,
                      double seconds) {
    constexpr int kWidth = 480, kHeight = 220, kMargin = 28;
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          kWidth, kHeight, 0);
    if (!window) return false;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    TTF_Font* face = renderer ? TTF_OpenFontIndex(font.path.c_str(), 18, font.index) : nullptr;
    SDL_Texture* texture = nullptr;
    int tw = 0, th = 0;
    if (face) {
        const SDL_Color ink{40, 32, 24, 255};
        // The text wraps at 480 - 2 * 28 = 424 pixels, which keeps the margin on both sides.
        if (SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(face, text.c_str(), ink, kWidth - 2 * kMargin)) {
            texture = SDL_CreateTextureFromSurface(renderer, s);
            tw = s->w;
            th = s->h;
            SDL_FreeSurface(s);
        }
    }
    const Uint64 end = SDL_GetTicks64() + Uint64(seconds * 1000.0);
    bool open = true;
    // The deadline is tested once per pass, so with the 30 ms sleep below the window can outlast
    // it slightly.
    while (open && SDL_GetTicks64() < end) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT || e.type == SDL_KEYDOWN || e.type == SDL_MOUSEBUTTONUP ||
                e.type == SDL_FINGERUP ||
                (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE))
                open = false;
        }
        if (renderer) {
            SDL_SetRenderDrawColor(renderer, 246, 240, 228, 255);
            SDL_RenderClear(renderer);
            if (texture) {
                SDL_Rect at{(kWidth - tw) / 2, (kHeight - th) / 2, tw, th};
                SDL_RenderCopy(renderer, texture, nullptr, &at);
            }
            SDL_RenderPresent(renderer);
        }
        SDL_Delay(30);
    }
    // The texture belongs to the renderer, so it goes first.
    if (texture) SDL_DestroyTexture(texture);
    if (face) TTF_CloseFont(face);
    if (renderer) SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    return true;
}

}  // namespace mz
