// The laser's strip: the beam picture, the energy trail flowing along it and a flicker of
// noise; above maxPosY (the beam's top) it fades out over a short distance.
#ifdef GL_ES
precision mediump float;
#endif

varying vec2 v_texCoord;
varying vec2 v_flowCoord;
varying float v_worldY;

uniform sampler2D CC_Texture0;
uniform sampler2D u_texture1;
uniform sampler2D u_texture2;
uniform float time;
uniform float maxPosY;

void main() {
    vec4 beam = texture2D(CC_Texture0, v_texCoord);
    vec4 trail = texture2D(u_texture1, v_flowCoord);
    float noise = texture2D(u_texture2, vec2(v_texCoord.x * 0.5 + time * 0.7, v_texCoord.y)).r;
    float fade = clamp((maxPosY - v_worldY) / 40.0 + 1.0, 0.0, 1.0);
    vec4 colour = beam + trail * beam.a * (0.6 + 0.4 * noise);
    gl_FragColor = colour * fade;
}
