/*
 * Plays the one animation chosen by animationType. Start puts the object at its first scale or
 * opacity, and Update then advances it by speed times frame time, so the pace does not depend on
 * the frame rate. For opacity, Start also looks up the renderer that Update later writes to.
 */
#include "core/ui/SimpleAnimation.h"

#include "platform/engine/World.h"

void SimpleAnimation::Start() {
    switch (animationType) {
        case AnimationType::Alpha:
            if (engine::GameObject* tex = textureGameObject.get()) {
                spriteAlpha = tex->GetComponent<ui::SpriteRenderer>();
                imageAlpha = tex->GetComponent<ui::Image>();
            }
            // A sprite renderer takes precedence over an image when the object has both; Update
            // makes the same choice.
            if (ui::SpriteRenderer* s = spriteAlpha.get()) {
                engine::Color c = s->color();
                c.a = fromAlpha;
                s->set_color(c);
            } else if (ui::Image* i = imageAlpha.get()) {
                engine::Color c = i->color();
                c.a = fromAlpha;
                i->set_color(c);
            }
            break;
        case AnimationType::Scale: {
            // Only x and y are scaled; z keeps its template value here and in Update.
            engine::Vector3 s = transform()->localScale();
            transform()->set_localScale({firstScale, firstScale, s.z});
            break;
        }
        case AnimationType::Rotate:
            break;
    }
}

void SimpleAnimation::Update() {
    float dt = world().time().deltaTime;
    switch (animationType) {
        case AnimationType::Rotate: {
            // Left turns by a positive angle about z, Right by a negative one. The factor 10 makes
            // a rotateSpeed of 9 turn 90 degrees per second.
            float sign = rotateDirection == RotateDirection::Left ? 1.0f : -1.0f;
            transform()->Rotate({0, 0, sign * rotateSpeed * 10.0f * dt}, false);
            break;
        }
        case AnimationType::Scale: {
            engine::Vector3 s = transform()->localScale();
            // The direction comes from comparing the two configured scales, and x alone decides
            // arrival. From 0 to 1 at speed 2 takes about half a second; the last step may pass
            // the target slightly, and scaleFinish is raised from the frame after it. Equal scales
            // match neither branch, so nothing moves and no event is raised.
            if (firstScale < toScale) {
                if (s.x < toScale)
                    transform()->set_localScale({s.x + scaleSpeed * dt, s.y + scaleSpeed * dt, s.z});
                else
                    scaleFinish.Invoke();
            } else if (firstScale > toScale) {
                if (s.x > toScale)
                    transform()->set_localScale({s.x - scaleSpeed * dt, s.y - scaleSpeed * dt, s.z});
                else
                    scaleFinish.Invoke();
            }
            break;
        }
        case AnimationType::Alpha: {
            ui::SpriteRenderer* s = spriteAlpha.get();
            ui::Image* i = imageAlpha.get();
            // Without a renderer there is nothing to fade, and alphaFinish is not raised.
            if (!s && !i) break;
            engine::Color c = s ? s->color() : i->color();
            bool up = fromAlpha < toAlpha;
            c.a += (up ? 1.0f : -1.0f) * alphaSpeed * dt;
            if (s)
                s->set_color(c);
            else
                i->set_color(c);
            // Tested after the step, so the event comes in the same frame that reaches the target,
            // unlike the scale case.
            if (up ? c.a >= toAlpha : c.a <= toAlpha) alphaFinish.Invoke();
            break;
        }
    }
}
