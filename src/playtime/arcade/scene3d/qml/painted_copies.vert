// The same as painted.vert, for a model drawn many times over, each copy in its own place.
VARYING vec3 vColour;

void MAIN()
{
    vec4 world = INSTANCE_MODEL_MATRIX * vec4(VERTEX, 1.0);
    vec3 normal = normalize(mat3(INSTANCE_MODEL_MATRIX) * NORMAL);
    float light = max(dot(normal, -sunDirection), 0.0);
    vec3 lit = COLOR.rgb * tint.rgb * (shade.rgb + sunlight.rgb * light);
    float distance = length(world.xyz - CAMERA_POSITION);
    float fog = clamp((distance - fogStart) / max(fogEnd - fogStart, 0.001), 0.0, 1.0);
    vColour = mix(lit, sky.rgb, fog);
    POSITION = INSTANCE_MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
