#pragma once
// Easing curves as plain functions of the normalised time t (0 at the start, 1 at the end).
// The easing actions (ActionEase.h) apply these, and so can any code that eases its own
// timeline. Every curve gives 0 at t = 0 and 1 at t = 1; elastic and back curves leave 0..1
// in between.
//
// The formulas (Robert Penner's easing equations, plus the engine's rate curves):
//
//   linear(t)              = t
//   easeIn(t, r)           = t^r
//   easeOut(t, r)          = t^(1/r)
//   easeInOut(t, r)        = u = 2t;  u < 1: u^r / 2;  else 1 - (2 - u)^r / 2
//
//   sineEaseIn(t)          = 1 - cos(t·π/2)
//   sineEaseOut(t)         = sin(t·π/2)
//   sineEaseInOut(t)       = -(cos(π·t) - 1) / 2
//
//   quadEaseIn(t)          = t²
//   quadEaseOut(t)         = -t·(t - 2)
//   quadEaseInOut(t)       = u = 2t;  u < 1: u²/2;  else v = u - 1: -(v·(v - 2) - 1) / 2
//   cubicEaseIn(t)         = t³
//   cubicEaseOut(t)        = v = t - 1: v³ + 1
//   cubicEaseInOut(t)      = u = 2t;  u < 1: u³/2;  else v = u - 2: (v³ + 2) / 2
//   quartEaseIn(t)         = t⁴
//   quartEaseOut(t)        = v = t - 1: -(v⁴ - 1)
//   quartEaseInOut(t)      = u = 2t;  u < 1: u⁴/2;  else v = u - 2: -(v⁴ - 2) / 2
//   quintEaseIn(t)         = t⁵
//   quintEaseOut(t)        = v = t - 1: v⁵ + 1
//   quintEaseInOut(t)      = u = 2t;  u < 1: u⁵/2;  else v = u - 2: (v⁵ + 2) / 2
//
//   expoEaseIn(t)          = t = 0: 0;  else 2^(10·(t - 1))
//   expoEaseOut(t)         = t = 1: 1;  else 1 - 2^(-10·t)
//   expoEaseInOut(t)       = t = 0: 0;  t = 1: 1;  u = 2t;  u < 1: 2^(10·(u - 1)) / 2;
//                            else (2 - 2^(-10·(u - 1))) / 2
//
//   circEaseIn(t)          = 1 - √(1 - t²)
//   circEaseOut(t)         = v = t - 1: √(1 - v²)
//   circEaseInOut(t)       = u = 2t;  u < 1: (1 - √(1 - u²)) / 2;  else v = u - 2: (√(1 - v²) + 1) / 2
//
//   elasticEaseIn(t, p)    = t = 0 or 1: t;  s = p/4, v = t - 1: -2^(10·v) · sin((v - s)·2π/p)
//   elasticEaseOut(t, p)   = t = 0 or 1: t;  s = p/4: 2^(-10·t) · sin((t - s)·2π/p) + 1
//   elasticEaseInOut(t, p) = t = 0 or 1: t;  p = 0 means p = 0.45;  s = p/4, v = 2t - 1:
//                            v < 0: -2^(10·v) · sin((v - s)·2π/p) / 2;
//                            else 2^(-10·v) · sin((v - s)·2π/p) / 2 + 1
//
//   backEaseIn(t)          = k = 1.70158: t²·((k + 1)·t - k)
//   backEaseOut(t)         = k = 1.70158, v = t - 1: v²·((k + 1)·v + k) + 1
//   backEaseInOut(t)       = k = 1.70158 · 1.525, u = 2t;  u < 1: u²·((k + 1)·u - k) / 2;
//                            else v = u - 2: (v²·((k + 1)·v + k)) / 2 + 1
//
//   bounceTime(t)          = 7.5625·t²                               for t < 1/2.75
//                            7.5625·(t - 1.5/2.75)² + 0.75          for t < 2/2.75
//                            7.5625·(t - 2.25/2.75)² + 0.9375       for t < 2.5/2.75
//                            7.5625·(t - 2.625/2.75)² + 0.984375    otherwise
//   bounceEaseIn(t)        = 1 - bounceTime(1 - t)
//   bounceEaseOut(t)       = bounceTime(t)
//   bounceEaseInOut(t)     = t < 0.5: (1 - bounceTime(1 - 2t)) / 2;  else bounceTime(2t - 1) / 2 + 0.5

namespace engine {
namespace tweenfunc {

constexpr float kDefaultElasticPeriod = 0.3f;
constexpr float kBackOvershoot = 1.70158f;

float linear(float t);

float easeIn(float t, float rate);
float easeOut(float t, float rate);
float easeInOut(float t, float rate);

float sineEaseIn(float t);
float sineEaseOut(float t);
float sineEaseInOut(float t);

float quadEaseIn(float t);
float quadEaseOut(float t);
float quadEaseInOut(float t);

float cubicEaseIn(float t);
float cubicEaseOut(float t);
float cubicEaseInOut(float t);

float quartEaseIn(float t);
float quartEaseOut(float t);
float quartEaseInOut(float t);

float quintEaseIn(float t);
float quintEaseOut(float t);
float quintEaseInOut(float t);

float expoEaseIn(float t);
float expoEaseOut(float t);
float expoEaseInOut(float t);

float circEaseIn(float t);
float circEaseOut(float t);
float circEaseInOut(float t);

float elasticEaseIn(float t, float period);
float elasticEaseOut(float t, float period);
float elasticEaseInOut(float t, float period);

float backEaseIn(float t);
float backEaseOut(float t);
float backEaseInOut(float t);

float bounceTime(float t);
float bounceEaseIn(float t);
float bounceEaseOut(float t);
float bounceEaseInOut(float t);

} // namespace tweenfunc
} // namespace engine
