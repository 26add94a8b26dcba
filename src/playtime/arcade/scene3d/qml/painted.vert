// The colours that a mesh carries, matte, lit by the scene's sun and shade once a vertex, and fading into
// the sky with distance. Lit a vertex at a time, it costs the software renderer far less than a material lit
// a pixel at a time; the meshes are small and flat-faced, so it looks the same.
VARYING vec3 vColour;

void MAIN()
{
    vec4 world = MODEL_MATRIX * vec4(VERTEX, 1.0);
    vec3 normal = normalize(mat3(MODEL_MATRIX) * NORMAL);
    float light = max(dot(normal, -sunDirection), 0.0);
    vec3 lit = COLOR.rgb * tint.rgb * (shade.rgb + sunlight.rgb * light);
    float distance = length(world.xyz - CAMERA_POSITION);
    float fog = clamp((distance - fogStart) / max(fogEnd - fogStart, 0.001), 0.0, 1.0);
    vColour = mix(lit, sky.rgb, fog);
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
