// The laser's strip: position and texture coordinates only; the world height goes on to the
// fragment shader, which fades the beam out above its top.
attribute vec4 a_position;
attribute vec2 a_texCoord;

uniform mat4 CC_MVPMatrix;
uniform mat4 CC_MVMatrix;
// mediump, as the fragment shader declares it: a uniform both stages share must agree.
uniform mediump float time;

varying vec2 v_texCoord;
varying vec2 v_flowCoord;
varying float v_worldY;

void main() {
    gl_Position = CC_MVPMatrix * a_position;
    v_texCoord = a_texCoord;
    // The energy flows along the beam, away from the plane.
    v_flowCoord = vec2(a_texCoord.x - time * 2.0, a_texCoord.y);
    v_worldY = (CC_MVMatrix * a_position).y;
}
