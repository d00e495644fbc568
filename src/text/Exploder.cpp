#include "text/Exploder.h"

std::unique_ptr<Exploder> Exploder::For(HypertextView* view) {
    const Maker& maker = RegisteredMaker();
    return maker ? maker(view) : nullptr;
}

void Exploder::SetMaker(Maker maker) { RegisteredMaker() = std::move(maker); }

Exploder::Maker& Exploder::RegisteredMaker() {
    static Maker sMaker;
    return sMaker;
}
