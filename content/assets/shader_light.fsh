// Blurred sprite lit through a mask: the sprite is averaged over a square of sampleNum x sampleNum
// taps blurRadius pixels wide, and where the mask is opaque the tint picture shows through.
#ifdef GL_ES
precision mediump float;
#endif

varying vec4 v_fragmentColor;
varying vec2 v_texCoord;

uniform sampler2D CC_Texture0;
uniform vec2 resolution;
uniform sampler2D u_texture1;
uniform sampler2D u_texture2;
uniform float blurRadius;
uniform float sampleNum;

vec4 blur(vec2 p) {
    if (blurRadius <= 0.0 || sampleNum <= 1.0) return texture2D(CC_Texture0, p);
    vec2 unit = 1.0 / resolution;
    float r = blurRadius;
    float step = 2.0 * r / (sampleNum - 1.0);
    vec4 sum = vec4(0.0);
    float count = 0.0;
    for (float x = -r; x <= r; x += step) {
        for (float y = -r; y <= r; y += step) {
            sum += texture2D(CC_Texture0, p + vec2(x, y) * unit);
            count += 1.0;
        }
    }
    return sum / count;
}

void main() {
    vec4 base = blur(v_texCoord);
    float light = texture2D(u_texture1, v_texCoord).a;
    vec4 tint = texture2D(u_texture2, v_texCoord);
    gl_FragColor = v_fragmentColor * mix(base, vec4(tint.rgb * base.a, base.a), light);
}
